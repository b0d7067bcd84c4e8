#pragma once
// The shared pieces of the interface's art and palette.
#include "engine/core/Math.h"
#include "engine/core/Sprite.h"

namespace game::art {

inline constexpr engine::Color kSky = engine::Color::FromRgb(0xEAF6FF);
inline constexpr engine::Color kText = engine::Color::FromRgb(0x2E3440);
inline constexpr engine::Color kSecondaryText = engine::Color::FromRgb(0x6B7280);
inline constexpr engine::Color kAccent = engine::Color::FromRgb(0x4C8BF5);
inline constexpr engine::Color kInactive = engine::Color::FromRgb(0xC9D3E3);
inline constexpr engine::Color kBrown = engine::Color::FromRgb(0x8A5A2B);

// A white pill (round ends at any length), sliced for stretching.
engine::SpriteRef Pill();
// A white rounded panel, sliced for stretching.
engine::SpriteRef Panel();

}  // namespace game::art
