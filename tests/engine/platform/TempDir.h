/*
 * Gives a test its own directory: the constructor creates it, operator/ names paths inside it, and
 * the destructor deletes the whole tree.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace test {

class TempDir {
public:
    TempDir() {
        std::string name = (std::filesystem::temp_directory_path() / "school-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so name holds the real path only after this
        // call succeeds.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
        path_ = name;
    }
    ~TempDir() {
        std::error_code ec;
        // The overload with an error_code reports failure through ec instead of throwing, since an
        // exception leaving a destructor would end the program.
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the first owner still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace test
