/*
 * Plays decoded clips through SDL2_mixer and keeps the channel volumes in step with their sources.
 * Decode wraps each mixer chunk in a clip, and the play methods get it back through ChunkOf. Each
 * source drives one fixed channel, while shots_ records by channel number which source a one-shot
 * belongs to, so a later change of volume reaches sounds already playing. Without a device open_
 * stays false and the mixer is left alone. Update must be called regularly for a loop switched on
 * late to take effect.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <cmath>

#include "engine/backend/sdl/QuietStderr.h"
#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

// These two numbers must stay within the channels the constructor reserves, 0 and 1, or one-shots
// could take a source's channel.
constexpr int kMusicChannel = 0;
constexpr int kEffectsChannel = 1;

// Maps 0 to 1 onto the mixer's 0 to 128, rounded: 0.5 gives 64.
int MixVolume(float volume) {
    return int(std::lround(volume * MIX_MAX_VOLUME));
}

class SdlClip final : public AudioClip {
public:
    SdlClip(std::string path, float length, ChunkPtr chunk)
        : AudioClip(std::move(path), length), chunk_(std::move(chunk)) {}
    Mix_Chunk* Chunk() const { return chunk_.get(); }

private:
    ChunkPtr chunk_;
};

// Divides the byte count by the bytes the opened device plays per second. At 44100 Hz, two
// channels and 16 bits that is 176400, so 88200 bytes last 0.5 s. The result is 0 when the
// device's format cannot be had.
float LengthOf(const Mix_Chunk& chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
    int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    return float(chunk.alen) / float(frequency * channels * bytesPerSample);
}

// A failed opening takes back the mixer and the audio subsystem, so the caller has nothing to
// close when this returns false.
bool OpenDevice(std::string& error) {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

SdlAudio::SdlAudio() : music_(*this, kMusicChannel), effects_(*this, kEffectsChannel) {
    std::string error;
    if (!OpenDevice(error)) {
        Log::Warning("audio: no audio device (" + error + "); the game is silent");
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    // The sources' own channels are never handed to one-shots.
    Mix_ReserveChannels(2);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Channels stop before the clips are forgotten, so none is playing a chunk as it is freed, and
    // the mixer closes only after that.
    Mix_HaltChannel(-1);
    ForgetClips();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Gives null for a clip that is not an SdlClip, such as the plain ones Decode makes without a
// device; callers then play nothing.
Mix_Chunk* SdlAudio::ChunkOf(const AudioClip& clip) {
    const auto* ours = dynamic_cast<const SdlClip*>(&clip);
    return ours ? ours->Chunk() : nullptr;
}

AudioClipRef SdlAudio::Decode(const std::string& path, std::string& error) {
    if (!open_) {
        // Silent, but a wrong path is still reported.
        if (!FileReadable(path, error)) return nullptr;
        return std::make_shared<AudioClip>(path);
    }
    // The file is opened and closed here: the mixer leaks it when it cannot decode it.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        error = SDL_GetError();
        return nullptr;
    }
    ChunkPtr chunk(Mix_LoadWAV_RW(file, 0));
    SDL_RWclose(file);
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    // Measured before the chunk is moved into the clip, which leaves this pointer empty.
    float length = LengthOf(*chunk);
    return std::make_shared<SdlClip>(path, length, std::move(chunk));
}

int SdlAudio::PlayShot(Mix_Chunk* chunk, float volume) {
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0 || channel >= kChannels) return -1;  // every channel busy: dropped
    Mix_Volume(channel, MixVolume(volume));
    // Clears what an earlier one-shot left on this channel. StartOneShot then enters its own
    // record, while a clip played at a point stays without an owner and keeps its volume.
    shots_[std::size_t(channel)] = {};
    return channel;
}

void SdlAudio::StartClipAt(const AudioClip& clip, Vec2, float volume) {
    if (Mix_Chunk* chunk = open_ ? ChunkOf(clip) : nullptr) PlayShot(chunk, volume);
}

void SdlAudio::SetShotVolumes(const Source& owner, float volume) {
    for (int ch = 0; ch < kChannels; ++ch) {
        Shot& shot = shots_[std::size_t(ch)];
        if (shot.owner != &owner) continue;
        // The chunk is compared too, as the channel may have passed to another sound; a finished
        // or replaced shot loses its record.
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == shot.chunk)
            Mix_Volume(ch, MixVolume(volume * shot.scale));
        else
            shot = {};
    }
}

void SdlAudio::Update() {
    music_.Update();
    effects_.Update();
}

void SdlAudio::Source::StartClip(const AudioClip& clip) {
    if (!audio_.open_) return;
    chunk_ = ChunkOf(clip);
    if (!chunk_) return;
    loopingNow_ = Loop();
    restartWhenDone_ = false;
    Mix_Volume(channel_, MixVolume(EffectiveVolume()));
    Mix_PlayChannel(channel_, chunk_, loopingNow_ ? -1 : 0);
    startedAt_ = SDL_GetTicks();
}

void SdlAudio::Source::StopClip() {
    if (!audio_.open_) return;
    Mix_HaltChannel(channel_);
    chunk_ = nullptr;
    restartWhenDone_ = false;
}

bool SdlAudio::Source::ClipStillPlaying() const {
    if (!audio_.open_) return true;
    return chunk_ && Mix_Playing(channel_) && Mix_GetChunk(channel_) == chunk_;
}

void SdlAudio::Source::ApplySettings() {
    if (!audio_.open_) return;
    Mix_Volume(channel_, MixVolume(EffectiveVolume()));
    audio_.SetShotVolumes(*this, EffectiveVolume());
    if (loopingNow_ && !Loop() && ClipStillPlaying()) {
        // The mixer cannot change a playing channel's loops: let this pass be the last.
        if (Clip() && Clip()->Length() > 0) {
            // Finds how far the current pass has come and stops the channel at its end. For a 2 s
            // clip started 4500 ms ago, 500 ms of this pass are over, so the channel expires in
            // 1500 ms.
            auto lengthMs = Uint32(Clip()->Length() * 1000.f);
            Uint32 into = lengthMs > 0 ? (SDL_GetTicks() - startedAt_) % lengthMs : 0;
            Mix_ExpireChannel(channel_, int(lengthMs - into));
        }
        loopingNow_ = false;
    }
    restartWhenDone_ = Loop() && !loopingNow_ && ClipStillPlaying();
}

void SdlAudio::Source::Update() {
    // Looping was switched on while the clip played once: go on when it ends.
    if (!audio_.open_ || !chunk_ || !restartWhenDone_) return;
    if (!Mix_Playing(channel_)) {
        restartWhenDone_ = false;
        loopingNow_ = true;
        Mix_PlayChannel(channel_, chunk_, -1);
        startedAt_ = SDL_GetTicks();
    }
}

void SdlAudio::Source::StartOneShot(const AudioClip& clip, float volumeScale) {
    if (!audio_.open_) return;
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return;
    int channel = audio_.PlayShot(chunk, EffectiveVolume() * volumeScale);
    // The scale is kept apart from the source's volume so that SetShotVolumes can multiply it with
    // a new one later.
    if (channel >= 0) audio_.shots_[std::size_t(channel)] = {this, chunk, volumeScale};
}

}  // namespace engine::sdl
