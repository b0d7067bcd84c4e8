/*
 * Keeps preferences in a map and, beside it, a log of the keys written and deleted. Setters and
 * DeleteKey update both, while reads leave the log alone. ClearRecords empties the log only, so a
 * test can prepare entries first and then observe just the calls that follow.
 */
#include "engine/platform/MemoryPreferenceStore.h"

namespace engine {

std::int32_t MemoryPreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    // Kinds are not converted: after SetString("a", "5"), GetInt("a", 7) finds no integer in the
    // variant and returns 7.
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value ? *value : defaultValue;
}

void MemoryPreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    entries_.insert_or_assign(std::string(key), Value(value));
    writtenKeys_.emplace_back(key);
}

std::string MemoryPreferenceStore::GetString(std::string_view key,
                                             std::string_view defaultValue) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::string(defaultValue);
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    entries_.insert_or_assign(std::string(key), Value(std::string(value)));
    writtenKeys_.emplace_back(key);
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it != entries_.end()) entries_.erase(it);
    // Recorded even when the key was absent, so the list shows requests, not actual removals.
    deletedKeys_.emplace_back(key);
}

void MemoryPreferenceStore::ClearRecords() {
    writtenKeys_.clear();
    deletedKeys_.clear();
    flushCount_ = 0;
}

void MemoryPreferenceStore::Reset() {
    entries_.clear();
    ClearRecords();
}

}  // namespace engine
