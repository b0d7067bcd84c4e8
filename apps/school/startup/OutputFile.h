#pragma once
// Files the game is asked to write at the end of a run, checked before the run starts so
// that a wrong path costs no waiting.
#include <filesystem>
#include <string>

namespace app {

// True when `file` can be written now. Leaves no trace: an existing file is opened for
// appending and kept as it is, a new one is created and removed again.
bool CanWriteFile(const std::filesystem::path& file, std::string& error);

}  // namespace app
