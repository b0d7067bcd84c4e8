// Frame pacing and the stepping of vibration waveforms, on a clock the test moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/WaveformPlayer.h"

namespace {

using engine::sdl::FramePacer;
using engine::sdl::HapticMotor;
using engine::sdl::WaveformPlayer;

TEST(FramePacerTest, KeepsAFixedScheduleAtTheTargetRate) {
    FramePacer pacer;
    pacer.SetFrameRate(100);
    EXPECT_DOUBLE_EQ(pacer.WaitBeforeFrame(1.000), 0);       // the first frame starts at once
    EXPECT_NEAR(pacer.WaitBeforeFrame(1.004), 0.006, 1e-9);  // a frame that took 4 ms
    // This frame started at 1.010; it took 12 ms, so the next one starts without waiting
    // and the one after is back on the schedule.
    EXPECT_DOUBLE_EQ(pacer.WaitBeforeFrame(1.022), 0);
    EXPECT_NEAR(pacer.WaitBeforeFrame(1.025), 0.005, 1e-9);
}

TEST(FramePacerTest, AFrameFarBehindStartsANewSchedule) {
    FramePacer pacer;
    pacer.SetFrameRate(50);
    pacer.WaitBeforeFrame(0);
    EXPECT_DOUBLE_EQ(pacer.WaitBeforeFrame(0.5), 0);  // a stall: no burst of frames after it
    EXPECT_NEAR(pacer.WaitBeforeFrame(0.501), 0.019, 1e-9);
}

TEST(FramePacerTest, NoRateMeansNoWaiting) {
    FramePacer pacer;
    pacer.SetFrameRate(0);
    for (double t : {0.0, 0.0001, 0.0002}) EXPECT_DOUBLE_EQ(pacer.WaitBeforeFrame(t), 0);
}

// Records what the player asked of the motor.
class FakeMotor final : public HapticMotor {
public:
    void Rumble(float strength, int ms) override {
        log.push_back("rumble " + std::to_string(int(strength * 255 + 0.5f)) + " " +
                      std::to_string(ms));
    }
    void Stop() override { log.push_back("stop"); }
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST(WaveformPlayerTest, StepsFollowTheirTimingsAndAmplitudes) {
    // The "success" feedback: off 0, on 20 at 40, off 20, on 80 at 255.
    FakeMotor motor;
    WaveformPlayer player;
    player.Start({0, 20, 20, 80}, {0, 40, 0, 255}, -1, 1000, motor);
    EXPECT_EQ(motor.log, (Log{"rumble 40 20"}));
    player.Update(1010, motor);  // still in the first pulse
    EXPECT_EQ(motor.log.size(), 1u);
    player.Update(1020, motor);
    player.Update(1040, motor);
    EXPECT_EQ(motor.log, (Log{"rumble 40 20", "stop", "rumble 255 80"}));
    player.Update(1120, motor);
    EXPECT_EQ(motor.log.back(), "stop");
    EXPECT_FALSE(player.Playing());
}

TEST(WaveformPlayerTest, ALateFramePlaysTheRestOfTheCurrentStep) {
    FakeMotor motor;
    WaveformPlayer player;
    player.Start({0, 20, 20, 80}, {0, 40, 0, 255}, -1, 0, motor);
    player.Update(50, motor);  // 10 ms into the last pulse: the gap is skipped, 70 ms are left
    EXPECT_EQ(motor.log, (Log{"rumble 40 20", "rumble 255 70"}));
}

TEST(WaveformPlayerTest, WithoutAmplitudesOddStepsAreOnAtTheDefaultStrength) {
    FakeMotor motor;
    WaveformPlayer player;
    player.Start({10, 30}, {}, -1, 0, motor);
    EXPECT_TRUE(motor.log.empty());  // starts with an off step
    player.Update(10, motor);
    EXPECT_EQ(motor.log, (Log{"rumble 255 30"}));
}

TEST(WaveformPlayerTest, RepeatLoopsFromItsStepUntilCancelled) {
    FakeMotor motor;
    WaveformPlayer player;
    player.Start({0, 10, 10}, {0, 100, 0}, 1, 0, motor);
    for (int t = 10; t <= 60; t += 10) player.Update(t, motor);
    EXPECT_TRUE(player.Playing());
    EXPECT_EQ(motor.log, (Log{"rumble 100 10", "stop", "rumble 100 10", "stop", "rumble 100 10",
                              "stop", "rumble 100 10"}));
    player.Cancel(motor);
    EXPECT_FALSE(player.Playing());
    EXPECT_EQ(motor.log.back(), "stop");
}

TEST(WaveformPlayerTest, ALoopOfZeroLengthPlaysOnce) {
    FakeMotor motor;
    WaveformPlayer player;
    player.Start({0, 10, 0}, {0, 100, 0}, 2, 0, motor);
    player.Update(20, motor);
    EXPECT_FALSE(player.Playing());
}

}  // namespace
