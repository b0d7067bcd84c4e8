#pragma once
// A text label in the world (names, ages, earnings under the figures). Its box and
// font size are world units and follow the object's world scale, so the label grows
// with a pop and with the camera's zoom. Colour tags are not parsed here: a caller with
// tagged text passes ParseRichText's runs in `runs`.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/world/WorldRenderer.h"

namespace engine {

class WorldText : public WorldRenderer {
public:
    WorldText();

    std::string text;           // drawn in `color` while `runs` is empty
    std::vector<TextRun> runs;  // colour runs; when present they replace `text`
    Color color = Color::FromRgb(0x2E3440);
    float fontSize = 0.3f;   // world units
    Vec2 size{2.4f, 0.5f};   // the label's box in world units
    Vec2 pivot{0.5f, 0.5f};  // the box point placed on the object's position
    FontWeight weight = FontWeight::Regular;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = false;
    float lineSpacing = 1;
    bool hasOutline = false;
    Color outlineColor = Color::Black();
    float outlineWidth = 0.02f;  // world units

    // Distinct from every other world label; world labels set the top bit so that
    // they never share a key with the labels of the UI.
    std::uint64_t CacheKey() const { return cacheKey_; }
    // Changes whenever what the label says or how it is styled changes; not with the
    // zoom or the object's scale, which change only the pixel size.
    std::uint64_t ContentVersion() const;

    Rect BoundsAt(const WorldPose& pose) const override;
    void AddCommands(const WorldPose& pose, const WorldView& view, DrawList& out) const override;

private:
    std::uint64_t cacheKey_;
};

}  // namespace engine
