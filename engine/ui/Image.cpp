/*
 * Builds an image's draw commands. Emit fills one command from the sprite, rectangle, colour and
 * clip, adds shifted and tinted copies of it for the shadow and outline, and then adds the command
 * itself. Slicing and filling are settled first, so the copies carry them. An image with no alpha,
 * or filled to zero, emits nothing, effects included.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Effects.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// Sprite pixels per canvas unit at a multiplier of 1.
constexpr float kReferencePixelsPerUnit = 100;

// Intersects the walk's clip with `extra`. Rectangles that do not meet give a zero size, not a
// negative one: a clip over x 0 to 50 and an extra over 60 to 100 give x0 60, x1 50 and width 0.
Rect Clip(const UiElement& at, Rect extra, bool& hasClip) {
    if (!at.hasClip) {
        hasClip = true;
        return extra;
    }
    float x0 = std::max(at.clip.x, extra.x), y0 = std::max(at.clip.y, extra.y);
    float x1 = std::min(at.clip.x + at.clip.width, extra.x + extra.width);
    float y1 = std::min(at.clip.y + at.clip.height, extra.y + extra.height);
    hasClip = true;
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.f, 1.f);
}

void Image::SetPixelsPerUnitMultiplier(float m) {
    // The multiplier is a divisor in Emit's slice scale, so zero is refused and the old value
    // stays.
    if (m <= 0) {
        Log::Error("Image on " + Owner().Path() +
                   ": the pixels-per-unit multiplier must be positive");
        return;
    }
    ppuMultiplier_ = m;
}

// Centres the largest rectangle of the sprite's aspect. A 200 by 100 sprite in a 300 by 100 rect
// becomes 200 wide, moved 50 along x; in a 100 by 100 rect it becomes 50 high, moved 25 along y.
Rect Image::FittedRect(Rect rect) const {
    if (!sprite_ || sprite_->pixelWidth <= 0 || sprite_->pixelHeight <= 0) return rect;
    float aspect = sprite_->pixelWidth / sprite_->pixelHeight;
    if (rect.height <= 0) return rect;
    if (rect.width / rect.height > aspect) {
        float w = rect.height * aspect;
        return {rect.x + (rect.width - w) / 2, rect.y, w, rect.height};
    }
    float h = rect.width / aspect;
    return {rect.x, rect.y + (rect.height - h) / 2, rect.width, h};
}

void Image::Emit(const UiElement& at, DrawList& out) {
    Color color = DrawnColor(at.alpha);
    if (color.a <= 0) return;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Image;
    cmd.rect = preserveAspect_ ? FittedRect(at.screenRect) : at.screenRect;
    cmd.color = color;
    cmd.sprite = sprite_;
    cmd.hasClip = at.hasClip;
    cmd.clip = at.clip;
    if (type_ == ImageType::Sliced && sprite_ && !sprite_->border.IsZero()) {
        cmd.sliced = true;
        float spritePpu = sprite_->pixelsPerUnit > 0 ? sprite_->pixelsPerUnit : 100;
        // With 3 screen pixels per canvas unit, a sprite at 100 and a multiplier of 2, this is 3 *
        // 100 / 200 = 1.5.
        cmd.sliceScale =
            at.pixelsPerUnit.y * kReferencePixelsPerUnit / (spritePpu * ppuMultiplier_);
    }
    if (type_ == ImageType::Filled) {
        if (fillAmount_ <= 0) return;
        // Filling narrows the clip and leaves cmd.rect whole, so the sprite is cut off rather than
        // squeezed.
        Rect filled = cmd.rect;
        filled.width *= fillAmount_;
        cmd.clip = Clip(at, filled, cmd.hasClip);
    }
    EffectSettings fx = ReadEffects(Owner());
    auto copyAt = [&](Vec2 offset, Color tint) {
        DrawCommand copy = cmd;
        copy.rect.x += offset.x * at.pixelsPerUnit.x;
        copy.rect.y += offset.y * at.pixelsPerUnit.y;
        // The effect's alpha is scaled by the image's drawn alpha, so shadows and outlines fade
        // along with it.
        copy.color = {tint.r, tint.g, tint.b, tint.a * color.a};
        out.Add(std::move(copy));
    };
    if (fx.hasShadow) copyAt(fx.shadowDistance, fx.shadowColor);
    if (fx.hasOutline) {
        Vec2 d = fx.outlineDistance;
        for (Vec2 offset : {Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}})
            copyAt(offset, fx.outlineColor);
    }
    // Added last, so that the effect copies lie behind it.
    out.Add(std::move(cmd));
}

}  // namespace engine
