#pragma once
// Files the designers' tools write into the data folder.
#include <string>

namespace game {

// The data folder joined with a file name.
std::string DataFolderPath(const std::string& dataFolder, const std::string& fileName);

// Replaces the file with `text`; false with the file and the cause in `error`.
bool WriteToolFile(const std::string& path, const std::string& text, std::string& error);

}  // namespace game
