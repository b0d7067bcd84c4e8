#pragma once
// How long the bot keeps a popup open: as long as a person takes to read the words it
// shows before pressing. Each popup draws its own pace around the reader's mean, since
// nobody reads every text at the same speed.
#include <random>
#include <set>
#include <string>
#include <vector>

namespace app::autoplay {

struct ReadingModel {
    static constexpr double kDefaultWpm = 230;
    // Spread of one popup's reading time around the words' time (a lognormal factor of
    // mean 1).
    static constexpr double kSpread = 0.25;
    // Nobody takes in a popup and presses in less, however few its words.
    static constexpr double kMinDwell = 1.5;

    double wpm = kDefaultWpm;  // 0: the bot does not read; it presses as soon as it can

    // Seconds to read `words` words, drawn from `random`.
    double Seconds(int words, std::mt19937& random) const;
    // The same for a whole popup, at least kMinDwell (none when the bot does not read).
    double Dwell(int words, std::mt19937& random) const;
};

// Whitespace-separated words of the texts.
int CountWords(const std::vector<std::string>& texts);

// What a reader has already read of one popup: when a popup changes its texts in place
// (the next step of a hire), only the new ones are read.
class PopupReading {
public:
    // Starts on a new popup.
    void Reset();
    // The words among `texts` not read yet on this popup; marks them read.
    int NewWords(const std::vector<std::string>& texts);

private:
    std::set<std::string> read_;
};

}  // namespace app::autoplay
