/*
 * Tells stalls apart by name and start together, so the same thing stuck again later gets its own
 * entry.
 */
#include "apps/school/autoplay/Stalls.h"

namespace app::autoplay {

void StallWatch::Frame(double now, const std::string& what, double since, std::vector<Stall>& stalls) {
    if (what != what_ || since != since_) {
        what_ = what;
        since_ = since;
        listed_ = -1;
    }
    if (what_.empty() || now - since_ < threshold_) return;
    if (listed_ < 0) {
        // An index stays good when the vector grows, but callers must pass the same list each
        // frame.
        listed_ = static_cast<int>(stalls.size());
        stalls.push_back({since_, 0, what_});
    }
    stalls[listed_].seconds = now - since_;
}

}  // namespace app::autoplay
