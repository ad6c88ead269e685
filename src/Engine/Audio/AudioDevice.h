#pragma once

// Private to the audio module: the one header that shows OpenAL.

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/SoundSettings.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <vector>

namespace Orvane::Engine {

/// An output with its context. Only one can be open in a process.
class AudioDevice {
public:
    /// Null when the machine has no sound output.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// Mixes stereo only when asked to by Render.
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);

    AudioDevice(ALCdevice* device, ALCcontext* context);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    void Render(std::span<float> stereoSamples);
    static void SetListener(Vec3 position, Quat rotation);

private:
    ALCdevice* _device;
    ALCcontext* _context;
};

/// One clip being played. It is decoded a piece at a time, so a long track costs no more than a click.
class AudioStream {
public:
    AudioStream(const AudioClip& clip, bool loops, const SoundSettings& settings, float gain);
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;
    ~AudioStream();

    /// Applies the settings and keeps the queue full. False once the clip has played out.
    bool Update(const SoundSettings& settings, float gain);
    /// Drops what is queued; the next update goes on from there.
    void Seek(float seconds);

private:
    /// False when the clip has nothing more.
    bool Queue(ALuint buffer);

    AudioDecoder _decoder;
    bool _loops;
    ALuint _source = 0;
    std::array<ALuint, 10> _buffers{};
    std::vector<ALuint> _idleBuffers;
};

}  // namespace Orvane::Engine
