#include "game/shell/Utils.h"

#include <array>
#include <charconv>

#include "engine/core/NumberFormat.h"

namespace game {

namespace {

constexpr int kSuffixCount = 30;

struct Threshold {
    double value;
    std::string suffix;
};

// Threshold k is 10^(3k), read from its "1_000..." text with the underscores removed,
// so each is the nearest double to its power of ten.
const std::array<Threshold, kSuffixCount>& Thresholds() {
    static const auto table = [] {
        std::array<Threshold, kSuffixCount> t;
        std::string digits = "1";
        for (int k = 1; k <= kSuffixCount; ++k) {
            digits += "000";
            double v = 0;
            std::from_chars(digits.data(), digits.data() + digits.size(), v);
            std::string suffix;
            if (k == 1) suffix = "K";
            else if (k == 2) suffix = "M";
            else if (k == 3) suffix = "B";
            else if (k == 4) suffix = "T";
            else suffix = std::string("A") + char('a' + (k - 5));
            t[std::size_t(k - 1)] = {v, suffix};
        }
        return t;
    }();
    return table;
}

}  // namespace

std::string Utils::FormatNumberWithSuffix(double number) {
    if (number == 0) return "0";
    const auto& table = Thresholds();
    for (auto it = table.rbegin(); it != table.rend(); ++it)
        if (number >= it->value) return engine::FormatUpToTwoDecimals(number / it->value) + it->suffix;
    return engine::FormatUpToTwoDecimals(number);
}

std::string Utils::ReplaceWithAsciiApostrophe(std::string_view input) {
    // UTF-8 forms of U+2019, U+0060, U+00B4, U+2018, U+201B, U+2032, in that order.
    static constexpr std::array<std::string_view, 6> marks = {
        "\xE2\x80\x99", "`", "\xC2\xB4", "\xE2\x80\x98", "\xE2\x80\x9B", "\xE2\x80\xB2"};
    std::string out(input);
    for (std::string_view mark : marks) {
        std::size_t at = 0;
        while ((at = out.find(mark, at)) != std::string::npos) {
            out.replace(at, mark.size(), "'");
            at += 1;
        }
    }
    return out;
}

}  // namespace game
