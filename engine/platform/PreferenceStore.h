#pragma once
// The persistent key-value store of the game's progress and settings.
//
// One table of keys; each key holds either a 32-bit integer or a text. Writing one kind
// replaces the other, so a key never holds both. Reading a key as the other kind (or an
// absent key) gives the caller's default. Writes never report failure to the caller: an
// implementation logs it and goes on. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual std::string GetString(std::string_view key,
                                  std::string_view defaultValue = "") const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    // True for a key holding either kind.
    virtual bool HasKey(std::string_view key) const = 0;
    // Deleting an absent key does nothing.
    virtual void DeleteKey(std::string_view key) = 0;
    // Makes every write so far durable beyond a crash of the program (power loss included).
    virtual void Flush() = 0;
};

}  // namespace engine
