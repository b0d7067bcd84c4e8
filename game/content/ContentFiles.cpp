/*
 * Reads a whole file into a string, unaltered.
 */
#include "game/content/ContentFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace game {

bool ReadTextFile(const std::string& path, std::string& text) {
    // Turns away folders and missing paths before a stream is opened.
    if (!std::filesystem::is_regular_file(path)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return bool(in) || in.eof();
}

}  // namespace game
