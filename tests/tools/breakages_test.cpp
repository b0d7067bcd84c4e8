// Mistakes a designer easily makes, each applied to a copy of the real assets: the
// checker must fail the copy and say what is wrong. The same list drives
// tests/tools/apply_breakage.py, which measures any build of the checker against it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <unistd.h>

#include "engine/serial/Fields.h"
#include "game/content/ContentFiles.h"
#include "tools/commands/Commands.h"

namespace fs = std::filesystem;

namespace {

struct Breakage {
    std::string name;
    std::string file;     // under the assets folder
    std::string find;     // a regular expression
    std::string replace;  // $1 to $9 are its groups, $$ a dollar sign
    std::int32_t occurrence = 1;
    std::string expect;   // a piece of the checker's output
};

}  // namespace

template <>
struct engine::RecordFields<Breakage> {
    static constexpr auto List() {
        return std::tuple{Field("name", &Breakage::name),       Field("file", &Breakage::file),
                          Field("find", &Breakage::find),       Field("replace", &Breakage::replace),
                          Field("occurrence", &Breakage::occurrence), Field("expect", &Breakage::expect)};
    }
};

namespace {

std::string Expand(const std::string& format, const std::smatch& m) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '$' && i + 1 < format.size()) {
            const char n = format[i + 1];
            if (n == '$') {
                out += '$';
                ++i;
                continue;
            }
            if (n >= '1' && n <= '9') {
                const auto group = std::size_t(n - '0');
                if (group < m.size()) out += m[group].str();
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

// The text with the breakage's match replaced; false when the pattern no longer matches.
bool Apply(const Breakage& b, std::string& text) {
    const std::regex pattern(b.find);
    int seen = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
        if (++seen != b.occurrence) continue;
        const std::smatch& m = *it;
        text = text.substr(0, std::size_t(m.position())) + Expand(b.replace, m) +
               text.substr(std::size_t(m.position() + m.length()));
        return true;
    }
    return false;
}

// A copy of the assets' content files; the story's outline and the art are shared, the
// art copied when the breakage is in it.
fs::path CopyAssets(const fs::path& assets, const fs::path& to, bool art) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(assets))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            fs::copy_file(entry.path(), to / entry.path().filename());
    fs::create_directory_symlink(fs::absolute(assets / "story"), to / "story");
    if (art)
        fs::copy(assets / "art", to / "art", fs::copy_options::recursive);
    else
        fs::create_directory_symlink(fs::absolute(assets / "art"), to / "art");
    return to;
}

TEST(DesignerBreakagesTest, EveryBreakageIsCaughtAndNamed) {
    std::string list;
    ASSERT_TRUE(game::ReadTextFile(SCHOOL_TEST_DATA "/designer_breakages.json", list));
    const auto breakages = engine::FromJson<std::vector<Breakage>>(list);
    ASSERT_FALSE(breakages.empty());
    const fs::path assets = SCHOOL_SOURCE_ASSETS;
    const fs::path root = fs::temp_directory_path() / ("school-breakages-" + std::to_string(::getpid()));
    int index = 0;
    for (const auto& b : breakages) {
        const bool art = b.file.rfind("art/", 0) == 0;
        const fs::path dir = CopyAssets(assets, root / std::to_string(index++), art);
        std::string text;
        ASSERT_TRUE(game::ReadTextFile((dir / b.file).string(), text)) << b.name;
        // A pattern that no longer matches the assets is a test to rewrite, not a pass.
        ASSERT_TRUE(Apply(b, text)) << b.name << ": " << b.find << " matches nothing in " << b.file;
        fs::remove(dir / b.file);
        std::ofstream(dir / b.file, std::ios::binary) << text;
        testing::internal::CaptureStdout();
        const int code = tools::ValidateCommand({dir.string()});
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, tools::kFailed) << b.name;
        EXPECT_NE(out.find(b.expect), std::string::npos) << b.name << ": expected \"" << b.expect << "\" in\n" << out;
    }
    fs::remove_all(root);
}

}  // namespace
