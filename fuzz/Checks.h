#pragma once
// Checks shared by the targets.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "engine/serial/Fields.h"
#include "fuzz/FuzzTarget.h"

namespace fuzz {

// Whatever a reader accepted must write out and read back to the same text: otherwise
// the next save would store what the next load refuses.
template <class T>
void ExpectStableStoredForm(const T& value, int indent = 0) {
    const std::string first = engine::ToJson(value, indent);
    T back{};
    try {
        engine::FromJson(first, back);
    } catch (const engine::JsonError& e) {
        FuzzFail(std::string("a written text does not read back: ") + e.what());
    }
    if (engine::ToJson(back, indent) != first) FuzzFail("a written text reads back as another one");
}

// A file under a folder of this process's own (one per target), holding `input`, for
// the readers that take a path as the game gives them.
inline std::string InputFile(const std::string& target, const std::string& name,
                             std::string_view input) {
    struct Root {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("school-fuzz-" + std::to_string(::getpid()));
        ~Root() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Root folder;
    const auto& root = folder.path;
    const auto path = root / target / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(input.data(), std::streamsize(input.size()));
    return path.string();
}

}  // namespace fuzz
