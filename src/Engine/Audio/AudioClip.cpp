/*
 * Locates sound files and decodes them with libsndfile, which opens a file only when its length or
 * samples are wanted. Each AudioDecoder has its own handle and read position, so one clip can play
 * several times at once.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Core/ContentError.h"

#include <sndfile.h>

namespace Orvane::Engine {

std::shared_ptr<AudioClip> AudioClip::Load(Assets& assets, const std::string& path) {
    return std::make_shared<AudioClip>(path, assets.Locate(path));
}

float AudioClip::Duration() const {
    // Opens the file once and keeps the result; a failure is not kept. Frames, not samples, are
    // counted, so 88200 at 44100 per second are 2 seconds in stereo too.
    if (!_duration) {
        const AudioDecoder decoder(*this);
        _duration = static_cast<float>(decoder.FrameCount()) / static_cast<float>(decoder.SampleRate());
    }
    return *_duration;
}

AudioDecoder::AudioDecoder(const AudioClip& clip) {
    SF_INFO info{};
    SNDFILE* file = sf_open(clip._file.c_str(), SFM_READ, &info);
    if (!file) {
        throw ContentError("assets/{}: not a readable sound ({})", clip.Path(), sf_strerror(nullptr));
    }
    // Owned before the channel check, so that its throw closes the file too.
    _file = std::shared_ptr<SNDFILE>(file, &sf_close);
    if (info.channels > 2) {
        throw ContentError("assets/{}: expected mono or stereo, not {} channels", clip.Path(), info.channels);
    }
    _channels = info.channels;
    _sampleRate = info.samplerate;
    _frameCount = info.frames;
}

std::size_t AudioDecoder::Read(std::span<float> samples) {
    const auto count = static_cast<sf_count_t>(samples.size());
    // Counts single floats, so the buffer must hold a whole number of frames.
    return static_cast<std::size_t>(sf_read_float(static_cast<SNDFILE*>(_file.get()), samples.data(), count));
}

void AudioDecoder::Seek(std::int64_t frame) { sf_seek(static_cast<SNDFILE*>(_file.get()), frame, SEEK_SET); }

}  // namespace Orvane::Engine
