// The sound interface's shared rules, its recording implementation, and the SDL mixer
// behind it (with SDL's dummy audio driver, which plays into nothing).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "engine/backend/sdl/SdlAudio.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/TempDir.h"

namespace {

using engine::AudioEvent;
using K = AudioEvent::Kind;

// A mono 16-bit WAV of `seconds` of silence.
void WriteWav(const std::string& path, float seconds) {
    const std::uint32_t rate = 22050;
    // The cast drops the fraction: 0.05 s gives 1102 samples and 2204 data bytes, 2 s gives 44100
    // samples and 88200 bytes.
    auto samples = std::uint32_t(float(rate) * seconds);
    std::uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Both helpers copy a value's bytes as they lie in memory. RIFF fields are little-endian, so
    // the header is right only on a little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the fmt chunk, 8 of the data
    // chunk's header, then the samples. The 0.05 s clip gives 2240.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // The fmt chunk's 16 bytes, in fixed order: PCM, one channel, sample rate, bytes per second,
    // bytes per frame, bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    std::vector<char> zeros(dataBytes, 0);
    out.write(zeros.data(), std::streamsize(zeros.size()));
}

TEST(AudioTest, SourcesKeepTheirSettingsWithinRange) {
    engine::RecordingAudio audio;
    engine::LogCapture log;
    auto& music = audio.Music();
    music.SetVolume(1.5f);
    EXPECT_FLOAT_EQ(music.Volume(), 1);
    music.SetVolume(-1);
    EXPECT_FLOAT_EQ(music.Volume(), 0);
    music.SetVolume(0.4f);
    // NaN is refused and the last good volume stays. The single error expected below also means
    // that clamping 1.5 and -1 logs no error.
    music.SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(music.Volume(), 0.4f);
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Error), 1);
    music.SetMute(true);
    // Muting leaves the stored volume alone, so unmuting needs no saved copy of it.
    EXPECT_FLOAT_EQ(music.EffectiveVolume(), 0);
    EXPECT_FLOAT_EQ(music.Volume(), 0.4f);
}

TEST(AudioTest, PlayStopAndOneShotsAreRecordedWithTheirVolumes) {
    engine::RecordingAudio audio;
    // Lets the clips load without the /sounds files being on the machine.
    audio.SetRequireFiles(false);
    auto bg = audio.LoadClip("/sounds/bg.ogg");
    auto click = audio.LoadClip("/sounds/click.wav");
    ASSERT_TRUE(bg && click);
    EXPECT_EQ(audio.LoadClip("/sounds/bg.ogg"), bg);  // loaded once per path

    audio.Music().SetLoop(true);
    audio.Music().SetVolume(0.5f);
    audio.Music().Play(bg);
    EXPECT_TRUE(audio.Music().IsPlaying());
    EXPECT_EQ(audio.Music().Clip(), bg);
    audio.Effects().SetMute(true);
    // A muted one-shot is still recorded, with volume 0, where the same call unmuted gives 0.5.
    audio.Effects().PlayOneShot(click, 0.5f);
    audio.Effects().SetMute(false);
    audio.Effects().PlayOneShot(click, 0.5f);
    audio.PlayClipAt(click, {3, 4}, 0.3f);
    audio.Music().Stop();
    audio.Music().Stop();  // stopping a stopped source does nothing
    EXPECT_FALSE(audio.Music().IsPlaying());

    // Events stand in call order. The setters leave none, and the second Stop adds none, so five
    // entries cover the whole sequence.
    std::vector<AudioEvent> expected{
        {K::Play, "music", "/sounds/bg.ogg", 0.5f, true},
        {K::OneShot, "effects", "/sounds/click.wav", 0.f, false},
        {K::OneShot, "effects", "/sounds/click.wav", 0.5f, false},
        {K::ClipAt, "world", "/sounds/click.wav", 0.3f, false},
        {K::Stop, "music", "", 0.f, false},
    };
    EXPECT_EQ(audio.Events(), expected);
}

TEST(AudioTest, MissingClipsAndNullClipsAreReportedAndPlayNothing) {
    engine::NullAudio audio;
    engine::LogCapture log;
    EXPECT_EQ(audio.LoadClip("/nonexistent/a.wav"), nullptr);
    EXPECT_EQ(audio.LoadClip(""), nullptr);
    audio.Effects().PlayOneShot(nullptr);
    audio.Music().Play(nullptr);
    audio.Music().Play();
    audio.PlayClipAt(nullptr, {});
    EXPECT_FALSE(audio.Music().IsPlaying());
    // One error for each of the six calls: two failed loads, the null one-shot, Play with null,
    // Play with no clip set, and the null clip in the world.
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Error), 6);
    EXPECT_TRUE(log.Contains("/nonexistent/a.wav"));
}

// SetUp puts the dummy driver back before each test, since one test replaces it with a name SDL
// does not know. dir_ must stay declared before the two paths, whose initialisers use it.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        WriteWav(shortClip_, 0.05f);
        WriteWav(longClip_, 2.f);
    }
    test::TempDir dir_;
    std::string shortClip_ = (dir_ / "click.wav").string();
    std::string longClip_ = (dir_ / "music.wav").string();
};

TEST_F(SdlAudioTest, PlaysClipsThroughTheMixer) {
    engine::sdl::SdlAudio audio;
    ASSERT_TRUE(audio.HasDevice());
    auto music = audio.LoadClip(longClip_);
    auto click = audio.LoadClip(shortClip_);
    ASSERT_TRUE(music && click);
    EXPECT_NEAR(music->Length(), 2.f, 0.01f);

    audio.Music().Play(music);
    EXPECT_TRUE(audio.Music().IsPlaying());
    audio.Effects().PlayOneShot(click);
    audio.Effects().Play(click);
    audio.Music().SetVolume(0.25f);
    audio.Music().SetMute(true);
    audio.Music().Stop();
    EXPECT_FALSE(audio.Music().IsPlaying());

    // A clip that does not loop ends by itself.
    for (int i = 0; i < 300 && audio.Effects().IsPlaying(); ++i) SDL_Delay(10);
    // The wait above gives up after 300 x 10 ms, so a clip that never ends fails here after about
    // 3 s instead of hanging the run.
    EXPECT_FALSE(audio.Effects().IsPlaying());
}

TEST_F(SdlAudioTest, LoopingGoesOnUntilStopped) {
    engine::sdl::SdlAudio audio;
    auto click = audio.LoadClip(shortClip_);
    audio.Effects().SetLoop(true);
    audio.Effects().Play(click);
    SDL_Delay(150);  // three times the clip's length
    EXPECT_TRUE(audio.Effects().IsPlaying());
    audio.Effects().Stop();
    EXPECT_FALSE(audio.Effects().IsPlaying());
}

TEST_F(SdlAudioTest, UndecodableFileIsReported) {
    engine::sdl::SdlAudio audio;
    engine::LogCapture log;
    // The file exists, so the null clip comes from failed decoding and not from a missing path.
    std::string bad = (dir_ / "bad.wav").string();
    std::ofstream(bad) << "not a sound";
    EXPECT_EQ(audio.LoadClip(bad), nullptr);
    EXPECT_TRUE(log.Contains("bad.wav"));
}

TEST_F(SdlAudioTest, WithoutADeviceTheGameRunsSilentWithOneLogLine) {
    // The driver name and the log capture must both be in place before SdlAudio is built, because
    // its constructor looks for the device and logs the failure.
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::LogCapture log;
    engine::sdl::SdlAudio audio;
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_EQ(log.Count("audio: no audio device"), 1);
    auto click = audio.LoadClip(shortClip_);
    ASSERT_TRUE(click);  // still loads, so the game's clips are all there
    // A missing file still gives null without a device, so silence does not hide a wrong path.
    EXPECT_EQ(audio.LoadClip((dir_ / "absent.wav").string()), nullptr);
    audio.Effects().Play(click);
    audio.Effects().PlayOneShot(click);
    EXPECT_TRUE(audio.Effects().IsPlaying());
    // Still one line after loading and playing: the missing device is not reported again for each
    // sound.
    EXPECT_EQ(log.Count("audio: no audio device"), 1);
}

}  // namespace
