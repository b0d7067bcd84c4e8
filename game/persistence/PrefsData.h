#pragma once
// Every preference key of the game with its encoding and default. Each key is a small
// property object, so callers read `PrefsData::MUSIC_ENABLED.Get()` and write
// `PrefsData::MUSIC_ENABLED.Set(false)`. Every write goes to the store at once.
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// A flag is stored as 1 or 0; only a stored 1 reads as true.
class FlagPref {
public:
    constexpr FlagPref(std::string_view key, bool absentValue) : key_(key), absent_(absentValue) {}
    bool Get() const;
    void Set(bool value) const;
    std::string_view Key() const { return key_; }

private:
    std::string_view key_;
    bool absent_;
};

class IntPref {
public:
    constexpr IntPref(std::string_view key, bool flushes = false) : key_(key), flushes_(flushes) {}
    std::int32_t Get() const;
    void Set(std::int32_t value) const;
    std::string_view Key() const { return key_; }

private:
    std::string_view key_;
    bool flushes_;
};

class TextPref {
public:
    constexpr explicit TextPref(std::string_view key) : key_(key) {}
    std::string Get() const;
    void Set(std::string_view value) const;
    std::string_view Key() const { return key_; }

private:
    std::string_view key_;
};

struct PrefsData {
    static constexpr FlagPref FIRST_STARTUP{"FIRST_STARTUP", false};
    static constexpr IntPref SEQUENCE_NUMBER{"SEQUENCE_NUMBER"};
    static constexpr TextPref _CASH{"_CASH"};
    static constexpr TextPref _SCHOOLNAME{"_SCHOOLNAME"};
    static constexpr TextPref ENROLL{"ENROLL"};
    static constexpr TextPref PRESTIGE{"PRESTIGE"};
    static constexpr FlagPref MUSIC_ENABLED{"MUSIC_ENABLED", true};
    static constexpr FlagPref SOUND_ENABLED{"SOUND_ENABLED", true};
    static constexpr FlagPref VIBRATION_ENABLED{"VIBRATION_ENABLED", true};
    static constexpr FlagPref IsSectionHead{"IsSectionHead", false};
    static constexpr FlagPref IsMapOnBoarding{"IsMapOnBoarding", false};
    static constexpr FlagPref PLAYER_CONSENT{"PLAYER_CONSENT", false};
    static constexpr FlagPref SaveState{"SaveState", false};
    static constexpr FlagPref CanInterect{"CanInterect", false};
    // The tutorial phase; the one write that also flushes the store.
    static constexpr IntPref TutorialPhase{"Phase_Key", true};
};

}  // namespace game
