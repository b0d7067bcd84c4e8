#pragma once
// What one frame draws, in order, in screen pixels (origin at the lower left, y up).
// The UI and world models fill it; a backend only executes it. Keeping it plain
// lets the headless tests check what would be drawn.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Sprite.h"

namespace engine {

enum class FontWeight { Regular, Bold, Black };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

struct DrawCommand {
    enum class Kind { Image, Text, Line };
    Kind kind = Kind::Image;

    Rect rect;               // Image: destination; Text: the label's box
    Color color;             // tint (alpha included): over the sprite, or over the text's runs
    float rotationDegrees = 0;  // about the rect's centre, counter-clockwise
    bool hasClip = false;    // clip to `clip` (scroll views)
    Rect clip;

    // Image: the sprite, or none for a plain rectangle of `color`.
    SpriteRef sprite;
    bool sliced = false;     // nine-slice with the sprite's border
    float sliceScale = 1;    // screen pixels per sprite pixel for the borders

    // Text
    std::vector<TextRun> runs;  // the label's colour runs, in order
    FontWeight weight = FontWeight::Regular;
    float fontSize = 40;     // in screen pixels
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;
    float lineSpacing = 1;
    bool hasOutline = false;
    Color outlineColor;
    float outlineWidth = 0;  // screen pixels
    bool hasShadow = false;
    Color shadowColor;
    Vec2 shadowOffset;       // screen pixels, y up
    // Identifies the label across frames so a backend can keep its rasterised text
    // until `contentVersion` changes.
    std::uint64_t cacheKey = 0;
    std::uint64_t contentVersion = 0;

    // Line: a polyline with widths and colours interpolated from start to end.
    std::vector<Vec2> points;
    float startWidth = 1, endWidth = 1;  // screen pixels
    Color startColor, endColor;

    // Sprites compare by identity: the loader hands out one per file and options.
    bool operator==(const DrawCommand&) const = default;
};

// Sorting layers in draw order; the tutorial draws above everything else.
struct SortingLayers {
    static constexpr int kDefault = 0;
    static constexpr int kTutorial = 100;
    // The layer's value from its name; unknown names are the default layer.
    static int Value(const std::string& name) {
        if (name == "Tutorial") return kTutorial;
        return kDefault;
    }
};

class DrawList {
public:
    void Clear() {
        commands_.clear();
        prepares_.clear();
    }
    void Add(DrawCommand command) { commands_.push_back(std::move(command)); }
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    std::vector<DrawCommand>& Commands() { return commands_; }

    // Commands that coming frames are expected to draw, handed over ahead of time so a
    // backend can get their pictures ready (a loading screen's work); none is drawn.
    void AddPrepare(DrawCommand command) { prepares_.push_back(std::move(command)); }
    const std::vector<DrawCommand>& Prepares() const { return prepares_; }

    // Whether the two lists draw the same picture; what they prepare does not count.
    bool DrawsSameAs(const DrawList& other) const { return commands_ == other.commands_; }

private:
    std::vector<DrawCommand> commands_;
    std::vector<DrawCommand> prepares_;
};

}  // namespace engine
