/*
 * Builds paths in the data folder and writes whole text files.
 */
#include "game/content/ToolFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace game {

std::string DataFolderPath(const std::string& dataFolder, const std::string& fileName) {
    // An absolute file name replaces the folder instead of being appended to it.
    return (std::filesystem::path(dataFolder) / fileName).string();
}

bool WriteToolFile(const std::string& path, const std::string& text, std::string& error) {
    // Truncation happens on opening, so the old content is lost even if the write then fails.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << text;
    // Flushing brings buffered write errors out before the stream is tested.
    if (out) out.flush();
    if (!out) {
        error = "Could not write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace game
