#pragma once
// Sprites from SVG and PNG files. Only the file's header is read (the natural size);
// the SDL backend rasterises the file when it draws. Loads are cached by path and
// options, so every caller asking for the same sprite shares one.
#include <string_view>

#include "engine/core/Sprite.h"

namespace engine {

struct SpriteOptions {
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;  // nine-slice borders in the image's pixels
};

// The placeholder for a file that is missing or unreadable: this size, no path (a
// backend draws it as a plain rectangle of the tint) and the requested options.
inline constexpr float kPlaceholderPixels = 100;

// `path` is relative to the assets folder, or absolute. A file that cannot be read
// logs one error and yields the placeholder, so the game goes on without the picture.
SpriteRef LoadSprite(std::string_view path, const SpriteOptions& options = {});

inline bool IsPlaceholder(const Sprite& sprite) {
    return sprite.path.empty();
}

// Forgets every cached sprite (tests; art changed on disk). Sprites in use stay valid.
void ClearSpriteCache();

}  // namespace engine
