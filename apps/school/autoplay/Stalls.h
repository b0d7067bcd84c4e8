#pragma once
// Stretches in which the game stood still: the calendar idle with nothing open, or a
// popup the bot left open well past the time it takes to read.
#include <string>
#include <vector>

namespace app::autoplay {

struct Stall {
    double start = 0;    // game seconds
    double seconds = 0;  // how long it lasted (so far, while it lasts)
    std::string open;    // what was open: a popup's name, or what stood on the screen
};

// Watches one kind of stall. Each frame it is told what is stuck and since when; an
// episode that lasts `threshold` seconds goes into the list and grows there until
// something else is stuck or nothing is.
class StallWatch {
public:
    explicit StallWatch(double threshold) : threshold_(threshold) {}

    // `what` empty: nothing is stuck now.
    void Frame(double now, const std::string& what, double since, std::vector<Stall>& stalls);

private:
    double threshold_;
    std::string what_;
    double since_ = 0;
    int listed_ = -1;  // index of this episode in the list once it is long enough
};

}  // namespace app::autoplay
