#pragma once
// Executes a frame's DrawList on an SDL renderer: sprites (SVG and PNG, tinted, sliced,
// rotated), plain rectangles, labels and lines, each clipped when it asks to be. The
// list is in screen pixels with y up; SDL's rows run down, so every y is flipped here.
#include <cstdint>

#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/LabelTextures.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SpriteTextures.h"
#include "engine/core/DrawList.h"

namespace engine::sdl {

class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, FontFiles fonts = {});

    // Clears to `background`, then draws every command in order. Does not present.
    void Draw(const DrawList& list, Color background);

    SpriteTextures& Sprites() { return sprites_; }
    LabelTextures& Labels() { return labels_; }
    // Commands drawn by the last Draw (those wholly off screen are skipped).
    int DrawnCount() const { return drawn_; }

private:
    void DrawImage(const DrawCommand& c);
    void DrawSliced(const DrawCommand& c);
    void DrawText(const DrawCommand& c);
    void DrawLine(const DrawCommand& c);
    void DrawQuad(const DrawCommand& c, SDL_Texture* texture);
    void SetClip(const DrawCommand& c);
    bool OnScreen(const DrawCommand& c) const;
    bool CoversScreen(const DrawCommand& c) const;
    SDL_FRect ToSdl(const Rect& r) const;

    SDL_Renderer* renderer_;
    Fonts fonts_;
    SpriteTextures sprites_;
    LabelTextures labels_;
    int screenWidth_ = 0, screenHeight_ = 0;
    bool clipped_ = false;
    SDL_Rect clip_{};
    int drawn_ = 0;
};

}  // namespace engine::sdl
