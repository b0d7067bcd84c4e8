/*
 * Loads a file by asking for its size, then reading that many bytes into the string at once.
 */
#include "engine/backend/sdl/FileBytes.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine::sdl {

bool ReadWholeFile(const std::string& path, std::string& out) {
    out.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    auto size = std::filesystem::file_size(path, ec);
    if (ec) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.resize(std::size_t(size));
    in.read(out.data(), std::streamsize(size));
    // The file may have shrunk since its size was taken; clearing keeps a partial read from
    // passing as data.
    if (in.gcount() != std::streamsize(size)) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace engine::sdl
