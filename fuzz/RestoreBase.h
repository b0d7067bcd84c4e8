#pragma once
// The store of a small grown school that the restore target starts from: every key of
// a saved game, each an integer or a text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fuzz {

struct StoredKey {
    std::string key;
    std::optional<std::string> text;  // none: an integer key
    std::int32_t value = 0;
};

// Read from fuzz/restore_base.json; empty (with a message) when it cannot be read.
std::vector<StoredKey> RestoreBase();

}  // namespace fuzz
