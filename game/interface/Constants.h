#pragma once
// The game's outside addresses and the support text. The site and the mail address are
// set on the scene (the scene values); the paths and the text's form are fixed.
#include <string>
#include <string_view>

#include "game/content/values/SceneValues.h"

namespace game {

struct Constants {
    static constexpr std::string_view kPrivacyPath = "/privacy-policy";
    static constexpr std::string_view kTermsPath = "/terms-of-service";
    // The colour of the mail address in the support text.
    static constexpr std::string_view kSupportMailColour = "#1873CA";

    // "Reach us at " and the address in its colour.
    static std::string SupportText(const std::string& mail);

    static inline std::string PRIVACY_URL = ConstantsValues{}.webSite + std::string(kPrivacyPath);
    static inline std::string TERMS_URL = ConstantsValues{}.webSite + std::string(kTermsPath);
    static inline std::string SUPPORT_TEXT = SupportText(ConstantsValues{}.supportMail);

    // Fills the three texts from the scene's values. A site that is not a secure web
    // address is refused (logged) and the code's default site is used.
    static void Init(const ConstantsValues& values);
};

}  // namespace game
