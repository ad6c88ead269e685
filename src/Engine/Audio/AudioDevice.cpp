/*
 * Wraps OpenAL: AudioDevice owns a device and its context, and AudioStream feeds a clip through a
 * source with ten rotating buffers. The current context is global state that streams and
 * SetListener rely on, so a device must be there before a stream and outlive it. A stream's Update
 * reclaims played buffers, refills them through Queue and starts or pauses the source; if it comes
 * too late, the queue runs dry and the sound breaks off. The define precedes the includes so that
 * alext.h declares the extension functions.
 */
#define AL_ALEXT_PROTOTYPES
#include "Engine/Audio/AudioDevice.h"

#include <AL/alext.h>

#include <algorithm>

namespace Orvane::Engine {
namespace {

/// With ten buffers a stream holds a second of sound, which carries the music through a scene load.
constexpr int BuffersPerSecond = 10;

/// OpenAL is right-handed.
Vec3 Mirrored(Vec3 v) { return {v.x, v.y, -v.z}; }

// Takes over the device: it is closed here if no context can be made for it, and otherwise by
// AudioDevice.
std::unique_ptr<AudioDevice> WithContext(ALCdevice* device, const ALCint* attributes) {
    if (!device) {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<AudioDevice>(device, context);
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() { return WithContext(alcOpenDevice(nullptr), nullptr); }

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    // Pairs of name and value, closed by a 0.
    const std::array<ALCint, 7> format{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    return WithContext(alcLoopbackOpenDeviceSOFT(nullptr), format.data());
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
    alcMakeContextCurrent(_context);
}

AudioDevice::~AudioDevice() {
    // A context must not be current when it is destroyed, and must be gone before its device is
    // closed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void AudioDevice::Render(std::span<float> stereoSamples) {
    // Takes frames, not floats: 1024 floats are 512 frames of stereo.
    alcRenderSamplesSOFT(_device, stereoSamples.data(), static_cast<ALCsizei>(stereoSamples.size() / 2));
}

void AudioDevice::SetListener(Vec3 position, Quat rotation) {
    const Vec3 place = Mirrored(position);
    // OpenAL reads six floats in a row, forward and then up.
    const std::array<Vec3, 2> orientation{Mirrored(rotation * WorldForward), Mirrored(rotation * WorldUp)};
    alListenerfv(AL_POSITION, &place.x);
    alListenerfv(AL_ORIENTATION, &orientation[0].x);
}

AudioStream::AudioStream(const AudioClip& clip, bool loops, const SoundSettings& settings, float gain)
    : _decoder(clip), _loops(loops) {
    // The decoder is already open by now. Had it thrown, no source or buffers would have been
    // made, which matters as the destructor would not run.
    alGenSources(1, &_source);
    alGenBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
    _idleBuffers.assign(_buffers.begin(), _buffers.end());
    Update(settings, gain);
}

AudioStream::~AudioStream() {
    // The source goes first, as buffers still attached to one cannot be deleted.
    alDeleteSources(1, &_source);
    alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
}

bool AudioStream::Update(const SoundSettings& settings, float gain) {
    // Sound that is not spatial sits at zero relative to the listener, so it follows them about.
    const Vec3 place = settings.spatial ? Mirrored(settings.position) : Zero;
    alSourcef(_source, AL_GAIN, gain);
    alSourcef(_source, AL_PITCH, settings.pitch);
    alSourcei(_source, AL_SOURCE_RELATIVE, settings.spatial ? AL_FALSE : AL_TRUE);
    alSourcefv(_source, AL_POSITION, &place.x);
    alSourcef(_source, AL_REFERENCE_DISTANCE, settings.fullVolumeDistance);

    // The state comes first: were it to stop after its played buffers are counted, a restart would repeat the rest.
    ALint state = 0;
    ALint played = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        alSourceUnqueueBuffers(_source, 1, &_idleBuffers.emplace_back());
    }
    // A buffer leaves the idle list only once it is queued, so if all ten are idle, nothing is
    // left to hear.
    while (!_idleBuffers.empty() && Queue(_idleBuffers.back())) {
        _idleBuffers.pop_back();
    }
    const bool hasSound = _idleBuffers.size() < _buffers.size();
    if (settings.paused) {
        if (state == AL_PLAYING) {
            alSourcePause(_source);
        }
    } else if (hasSound && state != AL_PLAYING) {
        // Covers a new source, a paused one and one that stopped because its queue ran dry.
        alSourcePlay(_source);
    }
    return hasSound;
}

void AudioStream::Seek(float seconds) {
    // Only a stopped source lets go of its whole queue, after which all buffers are idle again.
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, 0);
    _idleBuffers.assign(_buffers.begin(), _buffers.end());
    const auto frame = static_cast<std::int64_t>(std::llround(seconds * static_cast<float>(_decoder.SampleRate())));
    _decoder.Seek(std::clamp(frame, std::int64_t{0}, _decoder.FrameCount()));
}

bool AudioStream::Queue(ALuint buffer) {
    // Divided before the channels are counted, so a buffer never splits a frame: stereo at 11025
    // gives 1102 frames, 2204 floats.
    std::vector<float> samples(static_cast<std::size_t>(_decoder.SampleRate() / BuffersPerSecond) *
                               _decoder.Channels());
    std::size_t count = _decoder.Read(samples);
    // Goes round within the same buffer, leaving no gap at the seam. A clip without samples still
    // gives 0 and ends, even if it loops.
    if (count < samples.size() && _loops) {
        _decoder.Seek(0);
        count += _decoder.Read(std::span(samples).subspan(count));
    }
    if (count == 0) {
        return false;
    }
    // Only what was read is passed on, so a short last piece is not padded with silence.
    alBufferData(buffer, _decoder.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(count * sizeof(float)), _decoder.SampleRate());
    alSourceQueueBuffers(_source, 1, &buffer);
    return true;
}

}  // namespace Orvane::Engine
