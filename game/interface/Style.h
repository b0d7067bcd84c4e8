#pragma once
// The game's look: its palette and the few text styles every screen takes its colours
// and type from. The engine's controls come in plain greys; the game styles them here.
// Colours that a component exposes as a scene value (the top bar's `positiveColor`,
// `negativeColor`, `brownColor`) take these as their defaults.
#include "engine/core/DrawList.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace game::style {

using engine::Color;
using engine::FontWeight;

// Palette.
inline constexpr Color skyColor = Color::FromRgb(0xEAF6FF);  // behind the screens
inline constexpr Color textColor = Color::FromRgb(0x2E3440);
inline constexpr Color secondaryColor = Color::FromRgb(0x6B7280);
inline constexpr Color accentColor = Color::FromRgb(0x4C8BF5);  // buttons, the active tab
inline constexpr Color pressedColor = Color::FromRgb(0x3A6FD0);
inline constexpr Color inactiveColor = Color::FromRgb(0xC9D3E3);
inline constexpr Color positiveColor = Color::FromRgb(0x2EAA4A);  // gains
inline constexpr Color negativeColor = Color::FromRgb(0xE04848);  // losses
inline constexpr Color brownColor = Color::FromRgb(0x8A5A2B);     // neutral amounts
inline constexpr Color cashColor = Color::FromRgb(0xF5B301);
inline constexpr Color panelColor = Color::FromRgb(0xFFFFFF);
inline constexpr Color panelShadowColor = Color::FromRgb(0x000000, 0x22 / 255.f);
inline constexpr Color backdropColor = Color::FromRgb(0x000000, 0.55f);  // behind popups
// School categories: their tags and the rings of their teachers' portraits.
inline constexpr Color elementaryColor = Color::FromRgb(0x7CC576);
inline constexpr Color juniorColor = Color::FromRgb(0x5FA8E8);
inline constexpr Color seniorColor = Color::FromRgb(0xB38BE0);
inline constexpr Color lineColor = Color::FromRgb(0x8FA3B8);  // the chart's connections

struct TextStyle {
    float size;  // canvas units
    FontWeight weight;
    Color color;

    // The same style at another size or in another colour, for the odd display text.
    constexpr TextStyle Sized(float s) const { return {s, weight, color}; }
    constexpr TextStyle Colored(Color c) const { return {size, weight, c}; }
};

// Type: black for counters and titles, bold for buttons, regular for the rest.
inline constexpr TextStyle titleText{56, FontWeight::Black, textColor};
inline constexpr TextStyle counterText{46, FontWeight::Black, textColor};
inline constexpr TextStyle bodyText{40, FontWeight::Regular, textColor};
inline constexpr TextStyle smallText{30, FontWeight::Regular, secondaryColor};
inline constexpr TextStyle buttonText{40, FontWeight::Bold, Color::White()};

inline void Apply(engine::Text& text, const TextStyle& style) {
    text.SetFontSize(style.size);
    text.SetWeight(style.weight);
    text.SetColor(style.color);
}

}  // namespace game::style
