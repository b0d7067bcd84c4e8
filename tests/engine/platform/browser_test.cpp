/*
 * Checks which addresses OpenUrl accepts and what RecordingBrowser keeps of them. An accepted
 * address returns true and is added to Opened; a refused one returns false, is not recorded and
 * logs an error. The cases are a table, so a new rule needs only a new row.
 */
#include "engine/platform/Browser.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

TEST(Browser, OpensWebAndMailAddressesOnly) {
    struct Case {
        const char* url;
        bool opens;
    };
    // The rows also fix that the scheme matches in capitals, that a bare scheme with nothing
    // behind it is refused, and that a space or line break spoils an otherwise good address.
    const Case cases[] = {
        {"https://example.org/privacy-policy", true},
        {"http://example.org/terms-of-service", true},
        {"HTTPS://EXAMPLE.ORG/", true},
        {"mailto:support@example.org", true},
        {"", false},
        {"https://", false},
        {"example.org/privacy-policy", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
    };
    for (const auto& c : cases) {
        // The log and the browser are new for each row, so the expected counts are 0 or 1 and
        // never add up over the table.
        engine::LogCapture log;
        engine::RecordingBrowser browser;
        EXPECT_EQ(browser.OpenUrl(c.url), c.opens) << c.url;
        EXPECT_EQ(browser.Opened().size(), c.opens ? 1u : 0u) << c.url;
        EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Error), c.opens ? 0 : 1) << c.url;
    }
}

TEST(Browser, RecordsAddressesInOrder) {
    engine::RecordingBrowser browser;
    browser.OpenUrl("https://example.org/privacy-policy");
    browser.OpenUrl("https://example.org/terms-of-service");
    EXPECT_EQ(browser.Opened(), (std::vector<std::string>{"https://example.org/privacy-policy",
                                                          "https://example.org/terms-of-service"}));
    browser.Clear();
    EXPECT_TRUE(browser.Opened().empty());
}

}  // namespace
