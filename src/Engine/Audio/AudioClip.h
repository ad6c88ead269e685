#pragma once

#include "Engine/Core/Assets.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Orvane::Engine {

/// A sound file. Loading only finds it: a scene holds hundreds of voice lines of which few are ever played.
class AudioClip {
public:
    AudioClip(std::string path, std::filesystem::path file) : _path(std::move(path)), _file(std::move(file)) {}

    static std::shared_ptr<AudioClip> Load(Assets& assets, const std::string& path);

    const std::string& Path() const { return _path; }
    /// Seconds. Throws ContentError when the file is not sound.
    float Duration() const;

private:
    friend class AudioDecoder;

    std::string _path;
    std::filesystem::path _file;
    mutable std::optional<float> _duration;
};

/// Reads a clip from its start.
class AudioDecoder {
public:
    /// Throws ContentError when the file is not mono or stereo sound.
    explicit AudioDecoder(const AudioClip& clip);

    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    std::int64_t FrameCount() const { return _frameCount; }

    /// Fills the buffer with interleaved samples and returns how many there were; fewer than fit only at the end.
    std::size_t Read(std::span<float> samples);
    /// To a frame from 0 to FrameCount().
    void Seek(std::int64_t frame);

private:
    std::shared_ptr<void> _file;
    int _channels = 0;
    int _sampleRate = 0;
    std::int64_t _frameCount = 0;
};

}  // namespace Orvane::Engine
