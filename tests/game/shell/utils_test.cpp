/*
 * Checks two text helpers, the shortening of numbers with a suffix and the replacing of apostrophe
 * look-alikes, against fixed pairs of input and expected text.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/shell/Utils.h"

using game::Utils;

namespace {

TEST(UtilsTest, FormatNumberWithSuffix) {
    struct Case {
        double number;
        const char* text;
    };
    // The suffix is chosen before rounding to two decimals, so 999999 becomes "1000K" and not
    // "1M". Negative numbers get no suffix, zero prints "0", and a fraction that rounds away, like
    // 0.004, leaves an empty text.
    const Case cases[] = {
        {5, "5"},           {999, "999"},          {999.999, "1000"},    {1000, "1K"},
        {1234, "1.23K"},    {1500, "1.5K"},        {999999, "1000K"},    {1e6, "1M"},
        {123456789, "123.46M"}, {2.5e9, "2.5B"},   {1e12, "1T"},         {1e15, "1Aa"},
        {1e18, "1Ab"},      {4.2e21, "4.2Ac"},     {1e87, "1Ay"},        {1e90, "1Az"},
        {1e93, "1000Az"},   {-1500, "-1500"},      {-2e6, "-2000000"},   {0.5, ".5"},
        {0, "0"},           {0.004, ""},           {12.345, "12.35"},    {1005, "1K"},
        {1999, "2K"},       {-0.001, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::FormatNumberWithSuffix(c.number), c.text) << c.number;
}

TEST(UtilsTest, ReplaceWithAsciiApostrophe) {
    // The inputs are spelled as UTF-8 bytes: a curly apostrophe, a backtick and an acute accent
    // must all become the plain ASCII sign.
    EXPECT_EQ(Utils::ReplaceWithAsciiApostrophe("It\xE2\x80\x99s `a\xC2\xB4 test"),
              "It's 'a' test");
    EXPECT_EQ(Utils::ReplaceWithAsciiApostrophe("\xE2\x80\x98q\xE2\x80\x9B \xE2\x80\xB2"),
              "'q' '");
    // Double quotation marks and other text stay as they are.
    EXPECT_EQ(Utils::ReplaceWithAsciiApostrophe("\xE2\x80\x9Chi\xE2\x80\x9D caf\xC3\xA9"),
              "\xE2\x80\x9Chi\xE2\x80\x9D caf\xC3\xA9");
}

}  // namespace
