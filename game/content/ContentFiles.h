#pragma once
// Reading the authored content files: a missing or broken file is an error the
// caller reports; the record is left untouched then.
#include <string>

#include "engine/serial/Fields.h"

namespace game {

bool ReadTextFile(const std::string& path, std::string& text);

template <class T>
bool ReadContentFile(const std::string& path, T& out, std::string& error) {
    std::string text;
    if (!ReadTextFile(path, text)) {
        error = "cannot read " + path;
        return false;
    }
    T parsed{};
    try {
        engine::FromJson(text, parsed);
    } catch (const engine::JsonError& e) {
        error = path + ": " + e.what();
        return false;
    }
    out = std::move(parsed);
    return true;
}

}  // namespace game
