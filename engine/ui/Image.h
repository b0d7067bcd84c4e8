#pragma once
// A sprite, or a plain rectangle of its colour when it has none. Sliced images keep
// their sprite's borders unscaled (nine-slice); filled images show the part from the
// left edge up to the fill amount (bars).
#include "engine/core/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic {
public:
    const SpriteRef& GetSprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Divides the slice borders' size (2 draws them half as wide); with the sprite's
    // pixels per unit at 100, one border pixel is one canvas unit.
    float PixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m);

    // The rectangle the sprite fills inside `rect` when the aspect is preserved.
    Rect FittedRect(Rect rect) const;

    void Emit(const UiElement& at, DrawList& out) override;

private:
    SpriteRef sprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    float fillAmount_ = 1;
    float ppuMultiplier_ = 1;
};

}  // namespace engine
