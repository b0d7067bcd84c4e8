#pragma once
// Text helpers shared by the whole game: amounts with magnitude suffixes and the
// normalisation of typographic apostrophes in authored texts.
#include <string>
#include <string_view>

namespace game {

struct Utils {
    // 0 -> "0"; from 1000 up the largest suffix whose threshold the value reaches
    // (K, M, B, T, Aa ... Az) after dividing by it; below 1000 and negative values
    // with no suffix. Numbers are written with at most two decimals.
    static std::string FormatNumberWithSuffix(double number);
    // Replaces ’ ` ´ ‘ ‛ ′ by the ASCII apostrophe.
    static std::string ReplaceWithAsciiApostrophe(std::string_view input);
};

}  // namespace game
