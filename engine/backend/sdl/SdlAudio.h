#pragma once
// The sound through SDL2_mixer: the music and the effects each own one mixer channel for
// their current clip; one-shots and clips played at a point take free channels. A
// machine without an audio device runs silent, which is said once in the log.
#include <array>
#include <string>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/platform/Audio.h"

namespace engine::sdl {

class SdlAudio final : public Audio {
public:
    static constexpr int kChannels = 16;

    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    AudioSource& Music() override { return music_; }
    AudioSource& Effects() override { return effects_; }
    bool HasDevice() const override { return open_; }

    // Once per frame: restarts a source whose loop was switched on while it played once.
    void Update();

protected:
    AudioClipRef Decode(const std::string& path, std::string& error) override;
    void StartClipAt(const AudioClip& clip, Vec2 position, float volume) override;

private:
    class Source final : public AudioSource {
    public:
        Source(SdlAudio& audio, int channel) : audio_(audio), channel_(channel) {}
        void Update();

    protected:
        void StartClip(const AudioClip& clip) override;
        void StopClip() override;
        void ApplySettings() override;
        void StartOneShot(const AudioClip& clip, float volumeScale) override;
        bool ClipStillPlaying() const override;

    private:
        SdlAudio& audio_;
        int channel_;
        Mix_Chunk* chunk_ = nullptr;  // what StartClip put on the channel
        bool loopingNow_ = false;     // how the channel was started
        bool restartWhenDone_ = false;
        Uint32 startedAt_ = 0;
    };

    // One channel playing a one-shot: which source it belongs to and at what scale.
    struct Shot {
        const Source* owner = nullptr;
        Mix_Chunk* chunk = nullptr;
        float scale = 1;
    };

    static Mix_Chunk* ChunkOf(const AudioClip& clip);
    int PlayShot(Mix_Chunk* chunk, float volume);
    void SetShotVolumes(const Source& owner, float volume);

    bool open_ = false;
    Source music_;
    Source effects_;
    std::array<Shot, kChannels> shots_{};
};

}  // namespace engine::sdl
