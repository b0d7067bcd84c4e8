// Frame systems and behaviours see the frame length the runtime was given, in double,
// so whatever sums frame lengths stays on the clock's own time.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace {

using namespace engine;

class FrameLengths : public FrameSystem {
public:
    void Tick(double deltaTime) override {
        seen.push_back(deltaTime);
        clockSeen.push_back(Time::deltaTime);
        sum += deltaTime;
    }
    std::vector<double> seen;
    std::vector<double> clockSeen;
    double sum = 0;
};

TEST(FrameTimeTest, SystemsGetTheFrameLengthUnrounded) {
    // Neither length is a float: a narrowing on the way would change them.
    for (double frame : {1.0 / 60, 0.01}) {
        SCOPED_TRACE(frame);
        HeadlessApp app(frame);
        auto& lengths = app.GetRuntime().System<FrameLengths>();
        app.Step(600);
        ASSERT_EQ(lengths.seen.size(), 600u);
        for (std::size_t i = 0; i < lengths.seen.size(); ++i) {
            EXPECT_EQ(lengths.seen[i], frame);
            EXPECT_EQ(lengths.clockSeen[i], frame);
        }
        EXPECT_EQ(lengths.sum, Time::time);
    }
}

TEST(FrameTimeTest, ReachedAllowsOnlyTheClocksRounding) {
    HeadlessApp app(0.1);
    app.Step(3);  // 0.30000000000000004
    EXPECT_TRUE(Time::Reached(0.3));
    app.Step(7);  // 0.9999999999999999
    EXPECT_TRUE(Time::Reached(1.0));
    EXPECT_FALSE(Time::Reached(1.0 + 10 * Time::kSlack));
    EXPECT_FALSE(Time::Reached(1.05));
}

}  // namespace
