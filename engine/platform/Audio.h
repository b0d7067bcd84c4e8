#pragma once
// Sound: clips loaded by path, and two sources (music and effects) that play them.
//
// The public calls keep each source's state (clip, volume, mute, loop, playing) and check
// their arguments once for every backend; a backend only applies what passed. Main thread
// only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A loaded sound. A backend derives from it to keep its decoded samples.
class AudioClip {
public:
    explicit AudioClip(std::string path, float lengthSeconds = 0)
        : path_(std::move(path)), length_(lengthSeconds) {}
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Path() const { return path_; }
    // Seconds; zero when the backend does not know.
    float Length() const { return length_; }

private:
    std::string path_;
    float length_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// One source: a current clip that Play starts (looping when the source loops) and one-shots
// that overlap it. Volume and mute apply to both.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    // Makes `clip` the current clip and plays it from the start. A null clip is logged and
    // stops the source.
    void Play(AudioClipRef clip);
    // Plays the current clip from the start; without one it is logged and nothing plays.
    void Play();
    void Stop();
    // True from Play until Stop or, for a clip that does not loop, until it has ended.
    bool IsPlaying() const;
    const AudioClipRef& Clip() const { return clip_; }

    // 0..1; values outside are clamped, a value that is not a number is refused.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    void SetMute(bool mute);
    bool Mute() const { return mute_; }
    // Takes effect on the clip playing now too.
    void SetLoop(bool loop);
    bool Loop() const { return loop_; }

    // Plays `clip` once at `volumeScale` (0..1) times the source's volume.
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1);

    // The volume a backend plays at: zero while muted.
    float EffectiveVolume() const { return mute_ ? 0.f : volume_; }

protected:
    // Start the current clip from its beginning, looping when Loop().
    virtual void StartClip(const AudioClip& clip) = 0;
    virtual void StopClip() = 0;
    // EffectiveVolume() or Loop() changed.
    virtual void ApplySettings() = 0;
    virtual void StartOneShot(const AudioClip& clip, float volumeScale) = 0;
    // Whether a started clip still sounds; backends without a clock keep it playing.
    virtual bool ClipStillPlaying() const { return true; }

private:
    AudioClipRef clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool playing_ = false;
};

// The sound of the program: its clips and its two sources.
class Audio {
public:
    virtual ~Audio() = default;

    // Loads a WAV or OGG file once per path (relative paths are under the assets folder);
    // later calls give the same clip. Null, with an error in the log, when it cannot.
    AudioClipRef LoadClip(const std::string& path);

    virtual AudioSource& Music() = 0;
    virtual AudioSource& Effects() = 0;
    // False when the machine has no audio device and everything is silent.
    virtual bool HasDevice() const = 0;

    // Plays a clip once at `volume` (0..1) from a point of the world, apart from both sources.
    // The game's listener is its camera, so in 2D the point does not change the sound.
    void PlayClipAt(const AudioClipRef& clip, Vec2 position, float volume = 1);

protected:
    // Null with the reason in `error` when the file cannot be used.
    virtual AudioClipRef Decode(const std::string& path, std::string& error) = 0;
    virtual void StartClipAt(const AudioClip& clip, Vec2 position, float volume) = 0;
    // Forgets the loaded clips (a backend closing its device).
    void ForgetClips() { clips_.clear(); }
    // For backends that do not decode: whether the file can be read, and why not.
    static bool FileReadable(const std::string& path, std::string& error);

private:
    std::map<std::string, AudioClipRef, std::less<>> clips_;
};

// Silent sources that keep their state: for headless runs and machines without a device.
class NullAudioSource final : public AudioSource {
protected:
    void StartClip(const AudioClip&) override {}
    void StopClip() override {}
    void ApplySettings() override {}
    void StartOneShot(const AudioClip&, float) override {}
};

// Checks that a clip's file exists and can be read; plays nothing.
class NullAudio : public Audio {
public:
    AudioSource& Music() override { return music_; }
    AudioSource& Effects() override { return effects_; }
    bool HasDevice() const override { return false; }

protected:
    AudioClipRef Decode(const std::string& path, std::string& error) override;
    void StartClipAt(const AudioClip&, Vec2, float) override {}

private:
    NullAudioSource music_;
    NullAudioSource effects_;
};

// What a test can check: every sound started or stopped, in order.
struct AudioEvent {
    enum class Kind { Play, Stop, OneShot, ClipAt };
    Kind kind;
    std::string source;  // "music", "effects", or "world" for PlayClipAt
    std::string clip;    // the clip's path; empty for Stop
    float volume = 0;    // the volume it sounds at (mute included)
    bool loop = false;
    bool operator==(const AudioEvent&) const = default;
};

class RecordingAudio final : public Audio {
public:
    RecordingAudio();

    AudioSource& Music() override { return music_; }
    AudioSource& Effects() override { return effects_; }
    bool HasDevice() const override { return true; }

    const std::vector<AudioEvent>& Events() const { return events_; }
    void Clear() { events_.clear(); }
    // When false, clips load without a file behind them (tests that only name clips).
    void SetRequireFiles(bool require) { requireFiles_ = require; }

protected:
    AudioClipRef Decode(const std::string& path, std::string& error) override;
    void StartClipAt(const AudioClip& clip, Vec2 position, float volume) override;

private:
    class Source final : public AudioSource {
    public:
        Source(std::string name, std::vector<AudioEvent>& events)
            : name_(std::move(name)), events_(events) {}

    protected:
        void StartClip(const AudioClip& clip) override;
        void StopClip() override;
        void ApplySettings() override {}
        void StartOneShot(const AudioClip& clip, float volumeScale) override;

    private:
        std::string name_;
        std::vector<AudioEvent>& events_;
    };

    std::vector<AudioEvent> events_;
    Source music_;
    Source effects_;
    bool requireFiles_ = true;
};

}  // namespace engine
