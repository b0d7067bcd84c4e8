/*
 * Checks the rules BasicAppInfo applies to the target frame rate and the sleep timeout. An
 * accepted value is stored and announced to the backend through a protected hook; a refused one is
 * logged as an error and changes neither the stored value nor the backend. CountingAppInfo
 * overrides the hooks to count them, so the tests can compare the getters with the number of
 * announcements.
 */
#include "engine/platform/AppInfo.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using engine::AppInfo;
using engine::BasicAppInfo;

// Counts the hooks a backend would use to apply a change.
class CountingAppInfo : public BasicAppInfo {
public:
    int frameRateChanges = 0, sleepChanges = 0;

protected:
    void OnTargetFrameRateChanged() override { ++frameRateChanges; }
    void OnSleepTimeoutChanged() override { ++sleepChanges; }
};

TEST(AppInfo, StartsWithThePlatformsChoices) {
    BasicAppInfo app("1.4.2");
    EXPECT_EQ(app.TargetFrameRate(), AppInfo::kPlatformFrameRate);
    EXPECT_EQ(app.SleepTimeout(), AppInfo::kSystemSleep);
    EXPECT_EQ(app.Version(), "1.4.2");
}

TEST(AppInfo, AcceptsValidValuesAndTellsTheBackend) {
    CountingAppInfo app;
    app.SetTargetFrameRate(100);
    EXPECT_EQ(app.TargetFrameRate(), 100);
    app.SetTargetFrameRate(AppInfo::kPlatformFrameRate);
    EXPECT_EQ(app.TargetFrameRate(), AppInfo::kPlatformFrameRate);
    app.SetSleepTimeout(AppInfo::kNeverSleep);
    EXPECT_EQ(app.SleepTimeout(), AppInfo::kNeverSleep);
    app.SetSleepTimeout(30);
    EXPECT_EQ(app.SleepTimeout(), 30);
    EXPECT_EQ(app.frameRateChanges, 2);
    EXPECT_EQ(app.sleepChanges, 2);
}

TEST(AppInfo, RefusesBadValuesAndKeepsTheOldOnes) {
    engine::LogCapture log;
    CountingAppInfo app;
    app.SetTargetFrameRate(60);
    app.SetSleepTimeout(AppInfo::kNeverSleep);
    // kMaxFrameRate + 1 is the first value above the range, and 0 and -2 lie below it without
    // being the platform's own choice.
    for (int fps : {0, -2, AppInfo::kMaxFrameRate + 1}) app.SetTargetFrameRate(fps);
    for (int seconds : {0, -3}) app.SetSleepTimeout(seconds);
    EXPECT_EQ(app.TargetFrameRate(), 60);
    EXPECT_EQ(app.SleepTimeout(), AppInfo::kNeverSleep);
    // Only the valid 60 reached the hook; the three refused rates did not.
    EXPECT_EQ(app.frameRateChanges, 1);
    EXPECT_EQ(app.sleepChanges, 1);
    // Three refused frame rates and two refused timeouts make five errors, one for each bad call.
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Error), 5);
}

}  // namespace
