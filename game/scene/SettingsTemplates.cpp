/*
 * Builds four popup trees: two settings screens, the consent message and the school name form.
 * Each builder makes a standard card, adds the popup's component to the card's root, sets its type
 * and stores pointers to the controls, then returns the root. No press handlers are attached here;
 * the components get the buttons and do that work themselves. Rows are placed by their distance
 * below the card's top edge, so a card's height and its rows have to be changed together.
 */
#include "game/scene/SettingsTemplates.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/interface/Consent.h"
#include "game/interface/NameChangePopup.h"
#include "game/interface/Settings.h"
#include "game/interface/SettingsPopup.h"
#include "game/interface/Style.h"
#include "game/scene/Art.h"
#include "game/scene/PopupCard.h"
#include "game/scene/PopupControls.h"

namespace game {

using namespace engine;

namespace {

// Rows of the settings forms, as distances below the card's top edge.
constexpr float kSwitchRow = -(kPopupTitleBarHeight + 135);
// Shared by both settings cards. In the shorter one, 770 high, the link row's centre is 95 above
// the bottom edge, so there is no room for another row below it.
constexpr float kContactRow = -540;
constexpr float kLinkRow = -675;

// A centred, wrapping text that ignores touches, so it cannot block a control it happens to
// overlap. Callers still have to place it.
Text& Caption(SceneObject& parent, const std::string& name, const std::string& text, float size,
              Color color, FontWeight weight = FontWeight::Regular) {
    Text& t = CreateText(parent, name, text, size);
    t.SetColor(color);
    t.SetWeight(weight);
    t.SetAlignment(HAlign::Center, VAlign::Middle);
    t.SetWrap(true);
    t.SetRaycastTarget(false);
    return t;
}

// The privacy and terms links, side by side.
std::pair<Button*, Button*> AddPageLinks(SceneObject& card, float row) {
    // The pair is returned as privacy first, terms second. Callers unpack it with std::tie into
    // two pointers of the same type, so a swapped order would compile and open the wrong page.
    Button& privacy = AddLinkButton(card, "PrivacyButton", "Privacy Policy", {-205, row});
    Button& terms = AddLinkButton(card, "TermsButton", "Terms of Service", {205, row});
    return {&privacy, &terms};
}

// The contact text in place of the form's body, with a way back.
SceneObject& AddContactPanel(SceneObject& card, Button*& back) {
    // A white panel over the body below the title bar; its rounded foot is the card's.
    Image& panel = CreateImage(card, "ContactUsPanel", Color::White(), art::Panel());
    panel.SetType(ImageType::Sliced);
    // Starts below the title bar, so the card's title and close mark stay visible and usable while
    // the contact text is open.
    RectTransform::Of(panel.Owner()).Stretch(0, 0, 0, kPopupTitleBarHeight);
    Text& heading = Caption(panel.Owner(), "Heading", "CONTACT US", 48, style::accentColor, FontWeight::Black);
    RectTransform::Of(heading.Owner()).Place({0.5f, 1}, {800, 70}, {0, -90});
    Text& support = Caption(panel.Owner(), "SupportText", Constants::SUPPORT_TEXT, 40, style::textColor);
    RectTransform::Of(support.Owner()).Place({0.5f, 1}, {800, 140}, {0, -215});
    Text& note = Caption(panel.Owner(), "Note",
                         "Tell us about your school: we read every message.", 32, style::secondaryColor);
    RectTransform::Of(note.Owner()).Place({0.5f, 1}, {800, 90}, {0, -325});
    // Handed out through the reference parameter, because the return value is already the panel
    // the popup shows and hides.
    back = &AddLinkButton(panel.Owner(), "ContactCloseButton", "Back", {0, -470});
    panel.Owner().SetActive(false);
    return panel.Owner();
}

}  // namespace

// The smaller settings card, with two switches. Each switch is one image: the popup keeps the on
// and off art for both and changes the sprite, unlike the form below, which lays an off icon over
// the button.
SceneObject* BuildSettingsPopup(SceneObject& parent) {
    PopupCard card = BuildPopupCard(parent, "SettingsPopup", 770, "Settings");
    auto& popup = card.root->AddComponent<SettingsPopup>();
    popup.popupType = PopupType::settings;
    popup.soundOnSprite = SwitchArt("sound", true);
    popup.soundOffSprite = SwitchArt("sound", false);
    popup.vibrateOnSprite = SwitchArt("vibrate", true);
    popup.vibrateOffSprite = SwitchArt("vibrate", false);
    // The switches start with the on art, whatever the saved setting is; the component has to
    // bring them in line.
    popup.soundButton = &AddSwitch(*card.card, "SoundButton", "Sound", popup.soundOnSprite, {-170, kSwitchRow});
    popup.vibrateButton =
        &AddSwitch(*card.card, "VibrateButton", "Vibration", popup.vibrateOnSprite, {170, kSwitchRow});
    popup.contactUsButton = &AddLinkButton(*card.card, "ContactUsButton", "Contact us",
                                           {0, kContactRow}, {560, 110});
    std::tie(popup.policyButton, popup.termsButton) = AddPageLinks(*card.card, kLinkRow);
    // Made after the switches and links, so it covers them when it is shown.
    popup.ContactUsPanel = &AddContactPanel(*card.card, popup.contactCloseButton);
    popup.closeButton = &AddCloseMark(*card.card, "CloseButton");
    return card.root;
}

// The larger settings card, with music added. It carries the same popup type as the card above but
// a different component, so the two are alternatives for one popup.
SceneObject* BuildSettingsForm(SceneObject& parent) {
    PopupCard card = BuildPopupCard(parent, "Settings", 1000, "Settings");
    auto& form = card.root->AddComponent<Settings>();
    form._popupType = PopupType::settings;
    struct Switch {
        const char* setting;
        const char* label;
        float x;
        Button** button;
        Image** offIcon;
    };
    // One entry per switch. The last two members point at the form's own fields, so the loop can
    // fill them without a branch per setting.
    const Switch switches[] = {
        {"music", "Music", -280, &form._musicbtn, &form._musicOffIcon},
        {"sound", "Sound", 0, &form._soundbtn, &form._soundOffIcon},
        {"vibrate", "Vibration", 280, &form._vibrationbtn, &form._vibrationOffIcon},
    };
    for (const Switch& s : switches) {
        // The object's name comes from the label and the art from the setting: the third entry
        // makes "VibrationButton" with the "vibrate" art.
        Button& b = AddSwitch(*card.card, std::string(s.label) + "Button", s.label,
                              SwitchArt(s.setting, true), {s.x, kSwitchRow});
        *s.button = &b;
        *s.offIcon = &AddOffIcon(b, SwitchArt(s.setting, false));
    }
    form._contactusbtn =
        &AddLinkButton(*card.card, "ContactUsButton", "Contact us", {0, kContactRow}, {560, 110});
    std::tie(form._privacybtn, form._termsbtn) = AddPageLinks(*card.card, kLinkRow);
    form._cheatbtn = &AddLinkButton(*card.card, "CheatButton", "Developer tools", {0, -800}, {420, 90});

    Text& versionLabel = Caption(*card.card, "VersionLabel", "Version", 30, style::secondaryColor);
    versionLabel.SetAlignment(HAlign::Right, VAlign::Middle);
    // Label and value are each 300 wide and set 160 to either side of the middle. Right and left
    // alignment bring them together with a gap of 20, so they read as one line.
    RectTransform::Of(versionLabel.Owner()).Place({0.5f, 0}, {300, 50}, {-160, 60});
    Text& version = Caption(*card.card, "VersionText", "", 30, style::secondaryColor, FontWeight::Bold);
    version.SetAlignment(HAlign::Left, VAlign::Middle);
    RectTransform::Of(version.Owner()).Place({0.5f, 0}, {300, 50}, {160, 60});
    // Left empty here for the form to fill in.
    form._versionText = &version;
    form._closebtn = &AddCloseMark(*card.card, "CloseButton");
    return card.root;
}

// Has no close mark, unlike the settings cards: agreeing is the only button besides the two page
// links.
SceneObject* BuildConsentPopup(SceneObject& parent) {
    PopupCard card = BuildPopupCard(parent, "Consent", 780, "Your privacy");
    auto& consent = card.root->AddComponent<Consent>();
    consent._popupType = PopupType::consent;
    Text& text = Caption(*card.card, "Message",
                         "Your school's progress is kept on this device. Please read how we "
                         "treat your data and the terms of play before you go on.",
                         38, style::textColor);
    RectTransform::Of(text.Owner()).Place({0.5f, 1}, {800, 220}, {0, -(kPopupTitleBarHeight + 140)});
    std::tie(consent._privacybtn, consent._termsbtn) = AddPageLinks(*card.card, -440);
    consent._okaybtn = &AddCardButton(*card.card, "OkayButton", "I agree", 60);
    return card.root;
}

// Builds the name form. Its closeBtn is the Cancel button, since this card has no close mark in
// the title bar.
SceneObject* BuildNameChangePopup(SceneObject& parent) {
    PopupCard card = BuildPopupCard(parent, "NameChangePopup", 700, "School name");
    auto& popup = card.root->AddComponent<NameChangePopup>();
    popup.popupType = PopupType::nameChangePopup;

    Text& prompt = Caption(*card.card, "Prompt", "What is your school called?", 38, style::textColor);
    RectTransform::Of(prompt.Owner()).Place({0.5f, 1}, {800, 60}, {0, -(kPopupTitleBarHeight + 70)});
    // The field on a thin grey outline, so it reads as a box on the white card.
    Image& outline = CreateImage(*card.card, "FieldOutline", style::inactiveColor, art::Pill());
    outline.SetType(ImageType::Sliced);
    // The outline is only decoration, so touches pass to the field inside it.
    outline.SetRaycastTarget(false);
    RectTransform::Of(outline.Owner()).Place({0.5f, 1}, {760, 112}, {0, -(kPopupTitleBarHeight + 180)});
    InputFieldParts parts = CreateInputField(outline.Owner(), "InputField", "Name");
    InputField& field = *parts.field;
    parts.box->SetSprite(art::Pill());
    parts.box->SetType(ImageType::Sliced);
    // An inset of 4 on each side leaves a 752 by 104 box in the 760 by 112 outline, and that
    // difference is the visible border.
    RectTransform::Of(field.Owner()).Stretch(4, 4, 4, 4);
    // Caps the typed name at 24 characters; the "School" that the hint mentions is not part of the
    // field's text.
    field.SetCharacterLimit(24);
    popup.inputField = &field;
    Text& hint = Caption(*card.card, "Hint", "It shows in the bottom bar followed by \"School\".", 30,
                         style::secondaryColor);
    RectTransform::Of(hint.Owner()).Place({0.5f, 1}, {800, 50}, {0, -(kPopupTitleBarHeight + 280)});

    popup.closeBtn = &AddLinkButton(*card.card, "CloseButton", "Cancel", {-200, -590}, {340, 110});
    Button& save = AddCardButton(*card.card, "ConfirmButton", "Save", 0);
    // Overrides the place AddCardButton gave it, so that Save matches Cancel: the same row and
    // size, 200 to either side of the middle, which leaves 60 between them.
    RectTransform::Of(save.Owner()).Place({0.5f, 1}, {340, 110}, {200, -590});
    popup.confirmBtn = &save;
    return card.root;
}

}  // namespace game
