/*
 * Checks the command line parser on lists of arguments, with no app started. ParseOptions returns
 * the options together with an error text, which is empty when the line was accepted. One test
 * reads back given values and defaults; the other runs a table of lines that must be refused and
 * looks for a telling part of each message.
 */
#include <gtest/gtest.h>

#include "apps/school/options/Options.h"

using app::ParseOptions;

namespace {

TEST(OptionsTest, UnderstandsEveryOption) {
    auto r = ParseOptions({"--headless", "--data-dir", "/tmp/d", "--seed", "42", "--quit-after",
                           "12.5"});
    // Stops the test on an error, since the option values checked next count only for an accepted
    // line.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.quitAfter, 12.5);
    // The screenshot comes with a quit time because it is refused without one, as the table below
    // shows.
    auto shot = ParseOptions({"--screenshot", "a.png", "--quit-after", "3", "--renderer",
                              "software"});
    ASSERT_EQ(shot.error, "");
    EXPECT_EQ(shot.options.screenshot, "a.png");
    EXPECT_EQ(shot.options.renderer, "software");
    EXPECT_TRUE(ParseOptions({"--help"}).options.help);
    EXPECT_EQ(ParseOptions({}).options.scene, app::kGameScene);
    auto sample = ParseOptions({"--scene", "hierarchy-sample"});
    ASSERT_EQ(sample.error, "");
    EXPECT_EQ(sample.options.scene, app::kHierarchySampleScene);
    EXPECT_TRUE(ParseOptions({"--developer"}).options.developer);
    EXPECT_FALSE(ParseOptions({"--headless"}).options.developer);
    EXPECT_TRUE(ParseOptions({"--verbose"}).options.verbose);
    EXPECT_FALSE(ParseOptions({"--headless"}).options.verbose);
    EXPECT_EQ(ParseOptions({}).options.renderer, "auto");
    auto chosen = ParseOptions({"--renderer", "auto"});
    EXPECT_EQ(chosen.error, "");
    EXPECT_EQ(chosen.options.renderer, "auto");

    auto bot = ParseOptions({"--headless", "--autoplay", "--policy", "best", "--seed", "7",
                             "--quit-after", "7200", "--report", "r.json"});
    ASSERT_EQ(bot.error, "");
    EXPECT_TRUE(bot.options.autoplay);
    EXPECT_EQ(bot.options.policy, "best");
    EXPECT_EQ(bot.options.report, "r.json");
    // No --read-wpm was given on this line, so this is the default.
    EXPECT_EQ(bot.options.readWpm, 230);
    auto reader = ParseOptions({"--autoplay", "--read-wpm", "180.5"});
    ASSERT_EQ(reader.error, "");
    EXPECT_EQ(reader.options.readWpm, 180.5);
    // Zero is accepted as a reading speed, while the table below has -5 refused.
    EXPECT_EQ(ParseOptions({"--autoplay", "--read-wpm", "0"}).options.readWpm, 0);
    auto plain = ParseOptions({"--autoplay"});
    EXPECT_EQ(plain.options.policy, "first");
    EXPECT_EQ(plain.options.report, "");
    EXPECT_FALSE(ParseOptions({}).options.autoplay);
    // Unset, the frame time tests as false; a given one cannot be zero, as that is refused.
    EXPECT_FALSE(ParseOptions({"--headless"}).options.frameTime);
    EXPECT_EQ(ParseOptions({"--headless", "--frame-time", "0.25"}).options.frameTime, 0.25);
}

TEST(OptionsTest, RejectsWhatItCannotUse) {
    struct Case {
        std::vector<std::string> args;
        const char* fragment;
    };
    // Each line breaks one rule and is otherwise complete, so that no other complaint can come
    // first: the bad frame times carry --headless, and the headless screenshot has its quit time.
    // "12x" begins with a number, so a parser that stopped at the first letter would wrongly take
    // it as 12. "1e9" and the frame time "2" are proper numbers that lie out of range.
    const Case cases[] = {
        {{"--seed"}, "needs a value"},
        {{"--seed", "-1"}, "--seed takes"},
        {{"--seed", "12x"}, "--seed takes"},
        {{"--quit-after", "soon"}, "--quit-after takes"},
        {{"--quit-after", "-3"}, "--quit-after takes"},
        {{"--data-dir", ""}, "needs a folder"},
        {{"--fly"}, "unknown option '--fly'"},
        {{"--screenshot", "a.png"}, "needs --quit-after"},
        {{"--screenshot", "a.png", "--quit-after", "1", "--headless"}, "needs a window"},
        {{"--renderer", "vulkan"}, "--renderer takes"},
        {{"--autoplay", "--policy", "worst"}, "--policy takes first, best or random"},
        {{"--autoplay", "--policy"}, "needs a value"},
        {{"--policy", "best"}, "--policy needs --autoplay"},
        {{"--report", "r.json"}, "--report needs --autoplay"},
        {{"--autoplay", "--read-wpm", "fast"}, "--read-wpm takes a number of words a minute"},
        {{"--autoplay", "--read-wpm", "-5"}, "--read-wpm takes"},
        {{"--autoplay", "--read-wpm", "1e9"}, "--read-wpm takes"},
        {{"--autoplay", "--read-wpm"}, "needs a value"},
        {{"--read-wpm", "200"}, "--read-wpm needs --autoplay"},
        {{"--autoplay", "--report", ""}, "--report needs a file"},
        {{"--scene", "map"}, "--scene takes game or hierarchy-sample, not 'map'"},
        {{"--scene"}, "needs a value"},
        {{"--headless", "--frame-time", "0"}, "--frame-time takes seconds above 0"},
        {{"--headless", "--frame-time", "2"}, "--frame-time takes"},
        {{"--headless", "--frame-time", "soon"}, "--frame-time takes"},
        {{"--frame-time", "0.1"}, "--frame-time needs --headless"},
    };
    for (const auto& c : cases) {
        auto r = ParseOptions(c.args);
        // A line accepted by mistake has an empty error, which contains no fragment, so it fails
        // here too.
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
    }
}

}  // namespace
