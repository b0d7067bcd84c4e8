/*
 * Runs the sound manager against recording audio sources and reads the logged events, volumes and
 * mute flags. Make wires a manager to the sources, and the first stepped frame then starts its
 * music, so most tests step once and clear the log before they act. The fades run as routines over
 * stepped time and must have ended by the last check.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/platform/ScopedServices.h"
#include "game/persistence/PrefsData.h"
#include "game/sound/SoundManager.h"

using namespace game;
using engine::AudioEvent;

namespace {

// A sound manager on the recording sources, with named clips that need no file.
class SoundManagerTest : public ::testing::Test {
protected:
    engine::ScopedServices services;
    engine::HeadlessApp app;
    engine::LogCapture log;
    // Refers into the services, so it has to be declared after them.
    engine::RecordingAudio& audio = services.Audio();
    engine::AudioClipRef theme;
    engine::AudioClipRef click;
    engine::AudioClipRef other;

    void SetUp() override { audio.SetRequireFiles(false); }

    // Fills the clip members as well as the manager, so theme, click and other are null until this
    // has run. The manager has not started yet when it returns; that takes a step of the app.
    SoundManager& Make(const std::string& music = "theme.wav") {
        theme = audio.LoadClip(music);
        click = audio.LoadClip("click.wav");
        other = audio.LoadClip("other.wav");
        auto& manager = app.GetRuntime().CreateObject("Sound")->AddComponent<SoundManager>();
        manager.musicAudioSource = &audio.Music();
        manager.sfxAudioSource = &audio.Effects();
        manager.BGSound = theme;
        manager.btnClick = click;
        audio.Music().SetLoop(true);
        return manager;
    }

    static bool IsPlay(const AudioEvent& e, const engine::AudioClipRef& clip) {
        return e.kind == AudioEvent::Kind::Play && e.clip == clip->Path();
    }
};

TEST_F(SoundManagerTest, AtStartTheMusicPlaysMutedWhenSoundOrMusicIsOffAndTheEffectsWhenSoundIs) {
    struct Case {
        bool music, sound;
        bool musicMuted, effectsMuted;
    };
    // The music needs both settings on, while the effects look only at the sound setting. A muted
    // source still plays, so switching a setting on later need not start it.
    const Case cases[] = {
        {true, true, false, false},
        {true, false, true, true},
        {false, true, true, false},
        {false, false, true, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        PrefsData::MUSIC_ENABLED.Set(c.music);
        PrefsData::SOUND_ENABLED.Set(c.sound);
        // Both sources are shared by all rounds, so a mute left by the round before must not pass
        // for this one's result.
        audio.Music().SetMute(false);
        audio.Effects().SetMute(false);
        audio.Clear();
        // A new clip name per round ties the last Play event to the manager made in this round,
        // since the earlier ones are still in the app.
        Make("theme" + std::to_string(n++) + ".wav");
        app.Step();
        ASSERT_FALSE(audio.Events().empty());
        EXPECT_TRUE(IsPlay(audio.Events().back(), theme));
        EXPECT_TRUE(audio.Events().back().loop);
        EXPECT_TRUE(audio.Music().IsPlaying());
        EXPECT_EQ(audio.Music().Mute(), c.musicMuted) << c.music << c.sound;
        EXPECT_EQ(audio.Effects().Mute(), c.effectsMuted) << c.music << c.sound;
    }
}

TEST_F(SoundManagerTest, TheManagerNeverRegistersAsTheSingleInstance) {
    Make();
    engine::Weak<SoundManager> second =
        &app.GetRuntime().CreateObject("Sound2")->AddComponent<SoundManager>();
    app.Step();
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    // The second manager is still alive after its start, so it was not removed as a duplicate.
    EXPECT_TRUE(second);
}

TEST_F(SoundManagerTest, PlayMusicWithTheSameClipDoesNotRestartIt) {
    SoundManager& m = Make();
    app.Step();
    // Drops the Play event of the start, so that an empty log means the clip was not started
    // again.
    audio.Clear();
    m.PlayMusic(theme);
    EXPECT_TRUE(audio.Events().empty());
    m.PlayMusic(other);
    ASSERT_EQ(audio.Events().size(), 1u);
    EXPECT_TRUE(IsPlay(audio.Events()[0], other));
}

TEST_F(SoundManagerTest, EffectsIgnoreTheSoundSettingAndFollowOnlyTheirSourcesMute) {
    SoundManager& m = Make();
    app.Step();
    PrefsData::SOUND_ENABLED.Set(false);
    audio.Clear();
    m.PlaySFX(click);
    ASSERT_EQ(audio.Events().size(), 1u);
    EXPECT_EQ(audio.Events()[0], (AudioEvent{AudioEvent::Kind::OneShot, "effects", click->Path(), 1}));
    m.MuteSound(true);
    m.PlaySFX(click);
    // The muted source still logs the one-shot, only with volume 0, so the last event is checked
    // and not the count.
    EXPECT_EQ(audio.Events().back().volume, 0);
}

TEST_F(SoundManagerTest, ButtonClicksSoundAtTheClipVolumeOnlyWhileSoundIsOn) {
    SoundManager& m = Make();
    app.Step();
    audio.Clear();
    m.PlaySoundOnButtonClick();
    m.PlayClip(other, 1.0f);
    ASSERT_EQ(audio.Events().size(), 2u);
    // The click is logged in the "world" and not on the effects source, unlike PlaySFX, and these
    // calls do obey the sound setting.
    EXPECT_EQ(audio.Events()[0],
              (AudioEvent{AudioEvent::Kind::ClipAt, "world", click->Path(), SoundManager::kClipVolume}));
    EXPECT_EQ(audio.Events()[1].volume, SoundManager::kClipVolume);

    PrefsData::SOUND_ENABLED.Set(false);
    audio.Clear();
    m.PlaySoundOnButtonClick();
    m.PlayClip(other, 1.0f);
    EXPECT_TRUE(audio.Events().empty());

    PrefsData::SOUND_ENABLED.Set(true);
    m.btnClick = nullptr;
    // A missing clip gives a log line and no event, even with sound on.
    m.PlaySoundOnButtonClick();
    EXPECT_TRUE(audio.Events().empty());
    EXPECT_TRUE(log.Contains("NO BUTTON CLICK AUDIOCLIP ASSIGNED"));
}

TEST_F(SoundManagerTest, FadeInRisesToFullOverItsDuration) {
    SoundManager& m = Make();
    app.Step();
    m.FadeInMusic(other, 0.5f);
    app.Step();  // the fade starts: silent, new clip
    EXPECT_EQ(audio.Music().Clip(), other);
    EXPECT_LT(audio.Music().Volume(), 0.05f);
    // Half of the 0.5 seconds gives about half volume; the tolerance allows for whole frames.
    app.Advance(0.25);
    EXPECT_NEAR(audio.Music().Volume(), 0.5f, 0.05f);
    app.Advance(0.3);
    EXPECT_EQ(audio.Music().Volume(), 1.0f);
    EXPECT_EQ(m.RunningRoutineCount(), 0u);
}

TEST_F(SoundManagerTest, FadeOutStopsTheMusicAndPutsItsVolumeBack) {
    SoundManager& m = Make();
    m.SetMusicVolume(0.6f);
    app.Step();
    m.FadeOutMusic(1.0f);
    app.Advance(0.5);
    // Halfway through the fade the start volume of 0.6 has fallen to about 0.3, so the fade scales
    // from the set volume and not from 1.
    EXPECT_NEAR(audio.Music().Volume(), 0.3f, 0.03f);
    EXPECT_TRUE(audio.Music().IsPlaying());
    app.Advance(0.6);
    EXPECT_FALSE(audio.Music().IsPlaying());
    // The volume returns once the music has stopped, or the next track would start silent.
    EXPECT_FLOAT_EQ(audio.Music().Volume(), 0.6f);
    EXPECT_EQ(m.RunningRoutineCount(), 0u);
}

}  // namespace
