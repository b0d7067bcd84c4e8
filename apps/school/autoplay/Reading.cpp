/*
 * Counts the words of a popup's texts and turns the count into a reading time with a random pace.
 * PopupReading remembers whole texts, so its count covers only those not yet seen since Reset.
 */
#include "apps/school/autoplay/Reading.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace app::autoplay {

namespace {

int WordsIn(const std::string& text) {
    int words = 0;
    bool inWord = false;
    // unsigned char, because isspace is undefined for negative values.
    for (unsigned char c : text) {
        const bool space = std::isspace(c) != 0;
        if (!space && !inWord) ++words;
        inWord = !space;
    }
    return words;
}

}  // namespace

double ReadingModel::Seconds(int words, std::mt19937& random) const {
    if (wpm <= 0 || words <= 0) return 0;
    // A lognormal factor of mean 1 and standard deviation kSpread.
    const double sigma = std::sqrt(std::log(1 + kSpread * kSpread));
    // A lognormal's mean is exp(m + sigma²/2), so m = -sigma²/2 makes it 1. A spread of 0.25 gives
    // a sigma of about 0.246.
    std::lognormal_distribution<double> factor(-sigma * sigma / 2, sigma);
    return words * 60.0 / wpm * factor(random);
}

double ReadingModel::Dwell(int words, std::mt19937& random) const {
    // A popup with no new words still takes kMinDwell.
    return wpm <= 0 ? 0 : std::max(kMinDwell, Seconds(words, random));
}

int CountWords(const std::vector<std::string>& texts) {
    int words = 0;
    for (const auto& text : texts) words += WordsIn(text);
    return words;
}

void PopupReading::Reset() { read_.clear(); }

int PopupReading::NewWords(const std::vector<std::string>& texts) {
    // A text repeated within one call is counted once, since the first insert already marks it
    // read.
    std::vector<std::string> fresh;
    for (const auto& text : texts)
        if (read_.insert(text).second) fresh.push_back(text);
    return CountWords(fresh);
}

}  // namespace app::autoplay
