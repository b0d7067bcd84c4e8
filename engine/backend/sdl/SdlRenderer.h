#pragma once
// Executes a frame's DrawList on an SDL renderer: sprites (SVG and PNG, tinted, sliced,
// rotated), plain rectangles, labels and lines, each clipped when it asks to be. The
// list is in screen pixels with y up; SDL's rows run down, so every y is flipped here.
// A scaled picture hands SDL only its part on screen, and an SVG drawn larger than one
// raster should hold is drawn from tiles made at its drawn size.
#include <cstdint>
#include <vector>

#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/LabelTextures.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SliceBakes.h"
#include "engine/backend/sdl/SpriteTextures.h"
#include "engine/backend/sdl/SpriteTiles.h"
#include "engine/core/DrawList.h"

namespace engine::sdl {

class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, FontFiles fonts = {});

    // Clears to `background`, then draws every command in order. Does not present.
    void Draw(const DrawList& list, Color background);
    // Fills the whole target with `color`, opaque.
    void Clear(Color color);
    // Gets the pictures of commands that coming frames will draw ready, and takes in the
    // tiles made in the background. True when a picture that the last Draw had to stand
    // in for is now ready: the frame should be drawn again even if its list is the same.
    bool Prepare(const std::vector<DrawCommand>& commands);
    // On: tiles are made on a worker thread and stood in for until they are ready, so no
    // frame waits for them. Off (the default): each Draw makes what it lacks first.
    void SetBackgroundArt(bool background) { tiles_.SetBackground(background); }

    SpriteTextures& Sprites() { return sprites_; }
    SpriteTiles& Tiles() { return tiles_; }
    LabelTextures& Labels() { return labels_; }
    SliceBakes& Slices() { return slices_; }
    // Commands drawn by the last Draw (those wholly off screen are skipped).
    int DrawnCount() const { return drawn_; }

private:
    void DrawImage(const DrawCommand& c);
    void DrawSliced(const DrawCommand& c);
    void DrawText(const DrawCommand& c);
    void DrawLine(const DrawCommand& c);
    void DrawTiled(const DrawCommand& c);
    // Copies `texture` over `dst`, only the part that lands on screen and in the clip.
    void Copy(SDL_Texture* texture, int width, int height, SDL_FRect dst);
    void DrawQuad(const DrawCommand& c, SDL_Texture* texture);
    void SetClip(const DrawCommand& c);
    // The box drawing may touch: the screen, within the command's clip.
    SDL_FRect DrawBounds() const;
    bool Tiled(const DrawCommand& c);
    bool OnScreen(const DrawCommand& c) const;
    bool CoversScreen(const DrawCommand& c) const;
    SDL_FRect ToSdl(const Rect& r) const;

    SDL_Renderer* renderer_;
    Fonts fonts_;
    SpriteTextures sprites_;
    SpriteTiles tiles_;
    LabelTextures labels_;
    SliceBakes slices_;
    std::vector<SlicedCopy> sliceCopies_;
    int screenWidth_ = 0, screenHeight_ = 0;
    bool clipped_ = false;
    SDL_Rect clip_{};
    int drawn_ = 0;
};

}  // namespace engine::sdl
