#pragma once
// The designers' files as written: every value with the place it starts, so the checker
// can tell a member that was left out from one the reader filled with its default, and
// can point at a line and column.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serial/JsonReader.h"

namespace tools {

struct RawValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    std::size_t offset = 0;  // where the value starts in the text
    bool boolean = false;
    std::string text;  // a string's value, or a number as written
    std::vector<std::pair<std::string, RawValue>> members;
    std::vector<RawValue> elements;

    // The member of that name, matched as the game's reader matches it (ignoring case).
    const RawValue* Member(std::string_view name) const;
};

// Throws engine::JsonError at the first thing that is not JSON.
RawValue ParseRaw(std::string_view text);

struct TextPosition {
    int line = 1;
    int column = 1;  // in characters, not bytes
};
TextPosition PositionOf(std::string_view text, std::size_t offset);

// "path:line:column", the form editors jump to.
std::string PlaceIn(const std::string& path, std::string_view text, std::size_t offset);

// The reader's reason without the offset it appends.
std::string ReasonOf(const engine::JsonError& e);

}  // namespace tools
