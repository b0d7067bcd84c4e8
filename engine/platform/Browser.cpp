/*
 * Filters addresses by scheme before the platform's Open sees them, so RecordingBrowser, which
 * overrides only Open, records accepted addresses alone.
 */
#include "engine/platform/Browser.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    return text.size() > prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == std::tolower(static_cast<unsigned char>(t));
           });
}

}  // namespace

bool Browser::IsOpenableUrl(const std::string& url) {
    bool controlOrSpace = std::any_of(url.begin(), url.end(), [](char c) {
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and
        // count as control characters.
        return static_cast<unsigned char>(c) <= ' ' || c == 0x7f;
    });
    return !controlOrSpace &&
           (StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://") ||
            StartsWithNoCase(url, "mailto:"));
}

bool Browser::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Error("browser: refused to open \"" + url + "\": not a web or mail address");
        return false;
    }
    if (Open(url)) return true;
    Log::Error("browser: could not open " + url);
    return false;
}

bool RecordingBrowser::Open(const std::string& url) {
    opened_.push_back(url);
    return true;
}

}  // namespace engine
