/*
 * Builds the privacy and terms addresses and the support text from the scene's values, falling
 * back to the default site when the given one fails the check.
 */
#include "game/interface/Constants.h"

#include "engine/core/Log.h"

namespace game {
void Constants::Init(const ConstantsValues& values) {
    std::string site = values.webSite;
    if (!IsSiteAddress(site)) {
        const std::string fallback = ConstantsValues{}.webSite;
        engine::Log::Error("The web site '" + site +
                           "' is not a secure web address without a path; using " + fallback);
        site = fallback;
    }
    // The paths begin with a slash, so the site must come without one at its end.
    PRIVACY_URL = site + std::string(kPrivacyPath);
    TERMS_URL = site + std::string(kTermsPath);
    SUPPORT_TEXT = SupportText(values.supportMail);
}

std::string Constants::SupportText(const std::string& mail) {
    return "Reach us at <color=" + std::string(kSupportMailColour) + ">" + mail + "</color>";
}

}  // namespace game
