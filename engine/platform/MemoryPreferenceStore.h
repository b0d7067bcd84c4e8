#pragma once
// The in-memory store of tests and simulations; also records what the caller did with it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/PreferenceStore.h"

namespace engine {

class MemoryPreferenceStore : public PreferenceStore {
public:
    using Value = std::variant<std::int32_t, std::string>;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void Flush() override { ++flushCount_; }

    int FlushCount() const { return flushCount_; }
    // Every SetInt/SetString key in call order, repeats included.
    const std::vector<std::string>& WrittenKeys() const { return writtenKeys_; }
    const std::vector<std::string>& DeletedKeys() const { return deletedKeys_; }
    const std::map<std::string, Value, std::less<>>& Entries() const { return entries_; }
    // Forgets the records (flushes and keys written), keeps the entries.
    void ClearRecords();
    // Forgets everything: a fresh store.
    void Reset();

private:
    std::map<std::string, Value, std::less<>> entries_;
    std::vector<std::string> writtenKeys_;
    std::vector<std::string> deletedKeys_;
    int flushCount_ = 0;
};

}  // namespace engine
