#pragma once
// A whole file in one read (a font or an SVG), rather than byte by byte.
#include <string>

namespace engine::sdl {

// False, with `out` empty, when the file is missing, unreadable or not a regular file.
bool ReadWholeFile(const std::string& path, std::string& out);

}  // namespace engine::sdl
