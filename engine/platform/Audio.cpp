/*
 * Checks arguments and keeps source state, then passes accepted calls to the backend's virtual
 * methods. An AudioSource goes from Play to StartClip and from Stop to StopClip, with playing_
 * recording what was asked for. Audio keeps decoded clips in a map and leaves the decoding to
 * Decode. The null backend only checks files, while the recording one appends each start and stop
 * to a shared event list.
 */
#include "engine/platform/Audio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A clip and a volume for a sound played once: false, logged, when it cannot play.
bool PlayableOnce(const AudioClipRef& clip, float& volume, const char* call) {
    if (!clip) {
        Log::Error(std::string("audio: ") + call + " without a clip; nothing plays");
        return false;
    }
    // Tested before the clamp because comparisons with NaN are false, so std::clamp would let it
    // through.
    if (std::isnan(volume)) {
        Log::Error(std::string("audio: ") + call +
                   " at a volume that is not a number; nothing plays");
        return false;
    }
    // Written back through the reference, so the caller passes on the clamped volume: 1.5 becomes
    // 1.
    volume = std::clamp(volume, 0.f, 1.f);
    return true;
}

}  // namespace

void AudioSource::Play(AudioClipRef clip) {
    if (!clip) {
        Log::Error("audio: Play without a clip; the source stops");
        // clip_ is left as it was, so a later Play() without an argument starts the earlier clip
        // again.
        Stop();
        return;
    }
    clip_ = std::move(clip);
    Play();
}

void AudioSource::Play() {
    if (!clip_) {
        Log::Error("audio: Play on a source without a clip; nothing plays");
        return;
    }
    playing_ = true;
    StartClip(*clip_);
}

void AudioSource::Stop() {
    // StopClip runs at most once for each Play. A clip that ended by itself leaves playing_ true,
    // so Stop still reaches the backend then.
    if (!playing_) return;
    playing_ = false;
    StopClip();
}

bool AudioSource::IsPlaying() const {
    return playing_ && ClipStillPlaying();
}

void AudioSource::SetVolume(float volume) {
    if (std::isnan(volume)) {
        Log::Error("audio: a volume that is not a number; keeping " + std::to_string(volume_));
        return;
    }
    volume_ = std::clamp(volume, 0.f, 1.f);
    ApplySettings();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    ApplySettings();
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
    // The scale is passed on alone; the backend multiplies it by EffectiveVolume().
    if (PlayableOnce(clip, volumeScale, "PlayOneShot")) StartOneShot(*clip, volumeScale);
}

AudioClipRef Audio::LoadClip(const std::string& path) {
    if (path.empty()) {
        Log::Error("audio: LoadClip without a path");
        return nullptr;
    }
    std::string resolved = AssetPaths::Resolve(path);
    // Keyed by the resolved path, so different spellings that resolve alike share one clip.
    if (auto it = clips_.find(resolved); it != clips_.end()) return it->second;
    std::string error;
    AudioClipRef clip = Decode(resolved, error);
    // A failure is not stored, so the next call for this path tries the file again.
    if (!clip) {
        Log::Error("audio: cannot load " + resolved + ": " + error);
        return nullptr;
    }
    clips_.emplace(resolved, clip);
    return clip;
}

void Audio::PlayClipAt(const AudioClipRef& clip, Vec2 position, float volume) {
    if (PlayableOnce(clip, volume, "PlayClipAt")) StartClipAt(*clip, position, volume);
}

bool Audio::FileReadable(const std::string& path, std::string& error) {
    std::error_code ec;
    // The error_code form reports failure by returning false instead of throwing; a directory is
    // refused here too.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no such file";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "the file cannot be read";
        return false;
    }
    return true;
}

AudioClipRef NullAudio::Decode(const std::string& path, std::string& error) {
    if (!FileReadable(path, error)) return nullptr;
    return std::make_shared<AudioClip>(path);
}

// Both sources write to the same events_, which keeps the order of sounds across them.
RecordingAudio::RecordingAudio() : music_("music", events_), effects_("effects", events_) {}

AudioClipRef RecordingAudio::Decode(const std::string& path, std::string& error) {
    // With requireFiles_ off the disk is not touched, and any path gives a clip.
    if (requireFiles_ && !FileReadable(path, error)) return nullptr;
    return std::make_shared<AudioClip>(path);
}

void RecordingAudio::StartClipAt(const AudioClip& clip, Vec2, float volume) {
    // Uses the given volume as it is; the volume and mute of the two sources play no part.
    events_.push_back({AudioEvent::Kind::ClipAt, "world", clip.Path(), volume, false});
}

void RecordingAudio::Source::StartClip(const AudioClip& clip) {
    events_.push_back({AudioEvent::Kind::Play, name_, clip.Path(), EffectiveVolume(), Loop()});
}

void RecordingAudio::Source::StopClip() {
    events_.push_back({AudioEvent::Kind::Stop, name_, "", 0, false});
}

void RecordingAudio::Source::StartOneShot(const AudioClip& clip, float volumeScale) {
    events_.push_back(
        {AudioEvent::Kind::OneShot, name_, clip.Path(), EffectiveVolume() * volumeScale, false});
}

}  // namespace engine
