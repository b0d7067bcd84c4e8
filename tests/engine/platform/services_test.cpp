/*
 * Checks the registry of static accessors through which code reaches the platform services.
 * Install sets a whole set at once, InstallPrefs and InstallVibrator replace one member, and an
 * accessor returns the installed object or throws. ScopedServices installs a set of its own and
 * puts the previous one back when it is destroyed, so scopes can nest. The registry is shared by
 * the whole process, so a test has to leave it as it found it.
 */
#include "engine/platform/Services.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/ScopedServices.h"

namespace {

using engine::Services;

TEST(Services, ReachingAServiceNeverInstalledIsAClearError) {
    // Kept so that the empty set installed next can be undone at the end of the test.
    const engine::ServiceSet saved = Services::Current();
    Services::Install({});
    engine::LogCapture log;
    // EXPECT_THROW goes on after a mismatch, so the restoring Install at the end is still reached.
    EXPECT_THROW(Services::Prefs(), engine::MissingServiceError);
    EXPECT_THROW(Services::Sdk(), engine::MissingServiceError);
    EXPECT_THROW(Services::Vibrator(), engine::MissingServiceError);
    EXPECT_THROW(Services::Browser(), engine::MissingServiceError);
    EXPECT_THROW(Services::App(), engine::MissingServiceError);
    // One error for each of the five accessors.
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Error), 5);
    EXPECT_TRUE(log.Contains("platform service Prefs used before it was installed"));
    Services::Install(saved);
}

TEST(Services, AScopeInstallsItsOwnAndPutsBackThePrevious) {
    const engine::ServiceSet before = Services::Current();
    {
        engine::ScopedServices outer("outer");
        Services::Prefs().SetInt("FIRST_STARTUP", 1);
        EXPECT_EQ(outer.Prefs().GetInt("FIRST_STARTUP"), 1);
        {
            engine::ScopedServices inner("inner");
            // Addresses are compared because two stores with equal contents would not show which
            // one is installed.
            EXPECT_EQ(&Services::Prefs(), &inner.Prefs());
            EXPECT_EQ(Services::App().Version(), "inner");
            // The key was written to the outer store, and the inner scope starts with an empty
            // one.
            EXPECT_FALSE(Services::Prefs().HasKey("FIRST_STARTUP"));
            // These calls go through the registry, and the inner scope's own recorders must have
            // received them.
            Services::Vibrator().Vibrate(20, 40);
            Services::Browser().OpenUrl("https://example.org/");
            Services::Sdk().Initialize([] {});
            EXPECT_EQ(inner.Vibrator().Calls().size(), 1u);
            EXPECT_EQ(inner.Browser().Opened().size(), 1u);
            EXPECT_EQ(inner.Sdk().InitializeCalls(), 1);
        }
        EXPECT_EQ(&Services::Prefs(), &outer.Prefs());
        EXPECT_EQ(&Services::Sdk(), &outer.Sdk());
        EXPECT_EQ(&Services::Vibrator(), &outer.Vibrator());
        EXPECT_EQ(&Services::Browser(), &outer.Browser());
        EXPECT_EQ(Services::App().Version(), "outer");
        // The vibration belonged to the inner scope and must not have reached this one.
        EXPECT_TRUE(outer.Vibrator().Calls().empty());
    }
    EXPECT_TRUE(Services::Current() == before);
}

TEST(Services, OneServiceCanBeSwappedAlone) {
    engine::ScopedServices scope;
    engine::MemoryPreferenceStore other;
    // The registry is given a pointer to an object on this test's stack, so it does not own the
    // service.
    Services::InstallPrefs(&other);
    EXPECT_EQ(&Services::Prefs(), &other);
    // Replacing the preferences leaves the other members of the scope's set installed.
    EXPECT_EQ(&Services::Sdk(), &scope.Sdk());
    engine::NullVibrator quiet;
    Services::InstallVibrator(&quiet);
    EXPECT_FALSE(Services::Vibrator().HasVibrator());
}

}  // namespace
