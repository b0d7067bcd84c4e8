/*
 * Turns a frame's commands into SDL calls: each is tested against the screen and its clip, given
 * that clip, then drawn by kind. Draw and Prepare read the output size first, because culling,
 * clipping and the flip of y all use it. The clip in force is mirrored in clipped_ and clip_, so
 * SDL hears only of changes, and code that sets SDL's clip directly has to put it back. Images
 * split further into plain fills, sliced panels, tiles and whole rasters, and Prepare makes the
 * same split so that it readies what Draw will ask for. Draw closes the frame on all the caches
 * after its last command.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>

#include "engine/backend/sdl/ClippedCopy.h"
#include "engine/backend/sdl/LineMesh.h"
#include "engine/backend/sdl/NineSlice.h"

namespace engine::sdl {
namespace {

Uint8 Channel(float v) {
    return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

SDL_Color ToSdlColor(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Drawn at an alpha that rounds to nothing: the pixels would not change, so its picture
// is not even made (a splash's first frames as it fades in).
bool Invisible(Color c) {
    // The cut-off is half of 1/255: an alpha of 0.0019 scales to 0.48 and counts as nothing, 0.002
    // scales to 0.51 and is drawn.
    return Channel(c.a) == 0;
}

// The modulation stays on the texture, and cached textures are shared between commands, so each
// draw sets it anew or it would inherit the last one's colour.
void Tint(SDL_Texture* texture, Color c) {
    SDL_SetTextureColorMod(texture, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(texture, Channel(c.a));
}

// The box a command may touch, in screen pixels with y up.
Rect Bounds(const DrawCommand& c) {
    if (c.kind == DrawCommand::Kind::Line) {
        // An empty box at the origin fails the strict comparison in Overlaps, so a line without
        // points is culled.
        if (c.points.empty()) return {};
        Vec2 lo = c.points.front(), hi = lo;
        for (Vec2 p : c.points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        // The larger full width, at least one pixel, is added on all sides: (10,10) to (50,10) at
        // width 4 gives a box at (6,6) of 48 by 8.
        float pad = std::max({c.startWidth, c.endWidth, 1.f});
        return {lo.x - pad, lo.y - pad, hi.x - lo.x + 2 * pad, hi.y - lo.y + 2 * pad};
    }
    Rect r = c.rect;
    // A rotated box can reach half its diagonal from its centre whatever the angle, so growing
    // each side by that much is enough: a 30 by 40 box grows by 25. Too large a box costs a
    // needless draw, too small a one would make pictures vanish at the screen's edge.
    float grow = 0;
    if (c.kind == DrawCommand::Kind::Text)
        grow = std::max(r.width, r.height) + c.fontSize;  // text may run out of its box
    else if (c.rotationDegrees != 0)
        grow = std::hypot(r.width, r.height) / 2;
    return {r.x - grow, r.y - grow, r.width + 2 * grow, r.height + 2 * grow};
}

// Strict comparisons: boxes that merely share an edge do not overlap, so a picture ending exactly
// at x = 0 is off screen.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The pixel format copies to the screen need no conversion from: the window's, or for a
// renderer drawing into a surface of its own, the format pictures are built in.
Uint32 ScreenFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
    // An unknown format has zero bytes per pixel, so a renderer without a window fails this test
    // too and gets ARGB8888, as do 16-bit and 24-bit windows.
    bool plain = SDL_BYTESPERPIXEL(format) == 4 && !SDL_ISPIXELFORMAT_INDEXED(format);
    return plain ? format : Uint32(SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

// Members are built in the order the header declares them, so fonts_ has to stay ahead of labels_
// and sprites_ ahead of tiles_, which are handed references to them. The renderer is not owned and
// has to outlive this object, whose slice cache holds textures made from it.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontFiles fonts)
    : renderer_(renderer),
      fonts_(std::move(fonts)),
      sprites_(renderer),
      tiles_(renderer, sprites_),
      labels_(renderer, fonts_),
      slices_(renderer) {
    tiles_.SetOpaqueFormat(ScreenFormat(renderer));
}

// SDL wants the top edge, which with y up is y + height: on a 600-pixel screen a box at y 100, 50
// high, starts at row 450. The result is right only once Draw or Prepare has read the screen size.
SDL_FRect SdlRenderer::ToSdl(const Rect& r) const {
    return {r.x, float(screenHeight_) - (r.y + r.height), r.width, r.height};
}

// Each condition rules out a case where some pixel would still show what lies behind: a picture's
// own alpha, a translucent colour, a turn, a clip, or an edge short of the screen.
bool SdlRenderer::CoversScreen(const DrawCommand& c) const {
    return c.kind == DrawCommand::Kind::Image && !c.sprite && c.color.a >= 1 &&
           c.rotationDegrees == 0 && !c.hasClip && c.rect.x <= 0 && c.rect.y <= 0 &&
           c.rect.x + c.rect.width >= float(screenWidth_) &&
           c.rect.y + c.rect.height >= float(screenHeight_);
}

// In SDL's rows-down pixels. It reads the clip left by SetClip, so it holds for the current
// command only after that call.
SDL_FRect SdlRenderer::DrawBounds() const {
    SDL_FRect screen{0, 0, float(screenWidth_), float(screenHeight_)};
    if (!clipped_) return screen;
    return Intersect(screen, {float(clip_.x), float(clip_.y), float(clip_.w), float(clip_.h)});
}

// Tile pieces are copied upright and unsliced, so rotated pictures and those with a border in use
// are left to the other paths. A sliced sprite whose border is zero may still be tiled. Prepare
// and DrawImage both ask here, which keeps them on the same path.
bool SdlRenderer::Tiled(const DrawCommand& c) {
    if (!c.sprite || c.rotationDegrees != 0 || (c.sliced && !c.sprite->border.IsZero()) ||
        !IsSvgPath(c.sprite->path))
        return false;
    return SpriteTiles::Wanted(sprites_.NaturalSize(*c.sprite), {c.rect.width, c.rect.height});
}

bool SdlRenderer::OnScreen(const DrawCommand& c) const {
    Rect b = Bounds(c);
    // Screen and clip are tested one after the other, not as their intersection, so a few commands
    // that show nothing still pass; none that would show is dropped.
    if (!Overlaps(b, {0, 0, float(screenWidth_), float(screenHeight_)})) return false;
    return !c.hasClip || Overlaps(b, c.clip);
}

void SdlRenderer::SetClip(const DrawCommand& c) {
    if (!c.hasClip) {
        if (clipped_) SDL_RenderSetClipRect(renderer_, nullptr);
        clipped_ = false;
        return;
    }
    // Edges round outwards so that partly covered pixels stay inside: x 10.3 with width 20.4
    // becomes 10 to 31. Vertically the upper edge y + height becomes the top row, so ceil and
    // floor swap ends after the flip.
    int x0 = int(std::floor(c.clip.x)), x1 = int(std::ceil(c.clip.x + c.clip.width));
    int top = screenHeight_ - int(std::ceil(c.clip.y + c.clip.height));
    int bottom = screenHeight_ - int(std::floor(c.clip.y));
    SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    // Runs of commands often share one clip, and an equal one is not sent again. This relies on
    // SDL's clip still being clip_, which DrawTiled and SliceBakes take care to restore.
    if (clipped_ && SDL_RectEquals(&r, &clip_)) return;
    clip_ = r;
    clipped_ = true;
    SDL_RenderSetClipRect(renderer_, &clip_);
}

void SdlRenderer::Draw(const DrawList& list, Color background) {
    SDL_GetRendererOutputSize(renderer_, &screenWidth_, &screenHeight_);
    // Brings SDL's state and clipped_ into step before the first command, whatever was set on the
    // renderer between frames.
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    // A camera's opaque background over the whole screen is the clear colour itself;
    // filling it again would cost a second pass over every pixel.
    auto first = list.Commands().begin();
    // Only the first command can be folded into the clear, as nothing lies beneath it. It is then
    // stepped over, so it is neither drawn nor counted in drawn_.
    if (first != list.Commands().end() && CoversScreen(*first)) {
        background = first->color;
        ++first;
    }
    Clear(background);
    // Fills and untextured triangles blend by the renderer's mode, pictures by their texture's. It
    // is set once per frame, so code that changes it midway has to restore it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    drawn_ = 0;
    for (const DrawCommand& c : std::ranges::subrange(first, list.Commands().end())) {
        if (!OnScreen(c)) continue;
        SetClip(c);
        ++drawn_;
        switch (c.kind) {
            case DrawCommand::Kind::Image:
                DrawImage(c);
                break;
            case DrawCommand::Kind::Text:
                DrawText(c);
                break;
            case DrawCommand::Kind::Line:
                DrawLine(c);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    // Comes after the last draw, since caches may free textures here. SliceBakes counts frames by
    // its call, so exactly one per Draw keeps its notion of the previous frame right.
    tiles_.EndFrame(screenWidth_, screenHeight_);
    sprites_.EndFrame();
    labels_.EndFrame();
    slices_.EndFrame();
    fonts_.EndFrame();
}

void SdlRenderer::Clear(Color color) {
    SDL_Color c = ToSdlColor(color);
    // The colour's own alpha is ignored, so a translucent background still leaves an opaque
    // target.
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

bool SdlRenderer::Prepare(const std::vector<DrawCommand>& commands) {
    bool redraw = tiles_.Update();
    // Read here as well because this may run before the first Draw or after a resize, and both
    // OnScreen and ToSdl depend on it.
    SDL_GetRendererOutputSize(renderer_, &screenWidth_, &screenHeight_);
    SDL_FRect screen{0, 0, float(screenWidth_), float(screenHeight_)};
    for (const DrawCommand& c : commands) {
        if (c.kind != DrawCommand::Kind::Image || !c.sprite || !OnScreen(c)) continue;
        if (Tiled(c)) {
            SDL_FRect bounds = screen;
            if (c.hasClip) bounds = Intersect(bounds, ToSdl(c.clip));
            tiles_.Prepare(*c.sprite, ToSdl(c.rect), bounds);
        } else if (!c.sliced || c.sprite->border.IsZero()) {
            // Called for its effect on the cache; the texture is fetched again when drawn. Sliced
            // pictures with a border reach neither branch, because DrawSliced asks for its raster
            // at a different size.
            sprites_.Get(*c.sprite, {c.rect.width, c.rect.height});
        }
    }
    return redraw;
}

void SdlRenderer::DrawImage(const DrawCommand& c) {
    // Written as a negated comparison so that a NaN size is turned away along with zero and
    // negative ones.
    if (Invisible(c.color) || !(c.rect.width > 0) || !(c.rect.height > 0)) return;
    if (!c.sprite) {
        if (c.rotationDegrees != 0) return DrawQuad(c, nullptr);
        SDL_Color col = ToSdlColor(c.color);
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        // Each edge goes to its nearest pixel boundary, so fills that share an edge meet
        // without a gap or an overlap (a float rectangle's start and size are cut apart).
        const SDL_FRect f = ToSdl(c.rect);
        // Fills from 0 to 10.4 and from 10.4 to 20.8 become 0 to 10 and 10 to 21. One from 10.1 to
        // 10.4 rounds to no width and is skipped.
        const int x0 = int(std::lround(f.x)), y0 = int(std::lround(f.y));
        const SDL_Rect dst{x0, y0, int(std::lround(f.x + f.w)) - x0, int(std::lround(f.y + f.h)) - y0};
        if (dst.w > 0 && dst.h > 0) SDL_RenderFillRect(renderer_, &dst);
        return;
    }
    if (c.sliced && !c.sprite->border.IsZero()) return DrawSliced(c);
    if (Tiled(c)) return DrawTiled(c);
    SpriteTexture t = sprites_.Get(*c.sprite, {c.rect.width, c.rect.height});
    if (!t.texture) return;
    if (c.rotationDegrees != 0) return DrawQuad(c, t.texture);
    Tint(t.texture, c.color);
    Copy(t.texture, t.width, t.height, ToSdl(c.rect));
}

void SdlRenderer::Copy(SDL_Texture* texture, int width, int height, SDL_FRect dst) {
    // A picture within a pixel of its drawn size is copied at its own size on whole
    // pixels: one to one, where a fraction of a pixel would make the copy a scaled one.
    if (std::abs(dst.w - float(width)) < 1 && std::abs(dst.h - float(height)) < 1) {
        dst = {std::round(dst.x + (dst.w - float(width)) / 2), std::round(dst.y + (dst.h - float(height)) / 2),
               float(width), float(height)};
    }
    auto copy = ClipCopy({0, 0, float(width), float(height)}, dst, DrawBounds());
    if (copy) SDL_RenderCopyF(renderer_, texture, &copy->source, &copy->destination);
}

void SdlRenderer::DrawTiled(const DrawCommand& c) {
    bool untinted = c.color.r >= 1 && c.color.g >= 1 && c.color.b >= 1 && c.color.a >= 1;
    bool standIn = false;
    for (const TilePiece& p : tiles_.Draw(*c.sprite, ToSdl(c.rect), DrawBounds())) {
        // This sets SDL's clip without touching clip_ or clipped_, which go on describing the
        // command's own clip, so it can be restored from them.
        if (p.clipped) {
            // A stand-in covers just its tile; the command's own clip is already inside.
            SDL_RenderSetClipRect(renderer_, &p.clip);
            standIn = true;
        } else if (standIn) {
            SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
            standIn = false;
        }
        Tint(p.texture, c.color);
        // The mode stays on the texture, so it is set for each piece. An opaque tile in plain
        // white hides what is beneath and can skip blending; a tint with alpha below 1 cannot.
        SDL_SetTextureBlendMode(p.texture, p.opaque && untinted ? SDL_BLENDMODE_NONE
                                                                : SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(renderer_, p.texture, &p.source, &p.destination);
    }
    if (standIn) SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
}

void SdlRenderer::DrawSliced(const DrawCommand& c) {
    const Sprite& sprite = *c.sprite;
    Vec2 natural = sprite.PixelSize();
    float scale = c.sliceScale > 0 ? c.sliceScale : 1.f;
    // The raster is asked for at the sprite's natural size times the slice scale, not at the
    // panel's size: the corners keep that scale however far the panel stretches. A sprite without
    // a natural size falls back to the panel's.
    SpriteTexture t =
        sprites_.Get(sprite, natural.x > 0 ? natural * scale : Vec2{c.rect.width, c.rect.height});
    if (!t.texture) return;
    if (!(natural.x > 0 && natural.y > 0)) natural = {float(t.width), float(t.height)};
    // Texture pixels per natural pixel. A 40-pixel sprite at scale 2 with an 80-pixel raster gives
    // 2, so a border of 10 is 20 pixels in both texture and screen and corners copy one to one. If
    // the raster came back 60 wide, 15 texture pixels would fill those 20.
    float kx = float(t.width) / natural.x, ky = float(t.height) / natural.y;
    const SpriteBorder& b = sprite.border;
    SpriteBorder texBorder{b.left * kx, b.bottom * ky, b.right * kx, b.top * ky};
    SpriteBorder screenBorder{b.left * scale, b.bottom * scale, b.right * scale, b.top * scale};
    sliceCopies_.clear();
    for (const SlicePatch& p :
         SlicePatches(c.rect, {float(t.width), float(t.height)}, texBorder, screenBorder)) {
        // Whole pixels on both sides, so neighbouring patches meet without a seam.
        int sx0 = int(std::lround(p.source.x)), sy0 = int(std::lround(p.source.y));
        int sx1 = int(std::lround(p.source.x + p.source.width));
        int sy1 = int(std::lround(p.source.y + p.source.height));
        SDL_FRect d = ToSdl(p.destination);
        int dx0 = int(std::round(d.x)), dy0 = int(std::round(d.y));
        SDL_Rect dst{dx0, dy0, int(std::round(d.x + d.w)) - dx0, int(std::round(d.y + d.h)) - dy0};
        // Patches that round to nothing on either side are dropped; if all are, nothing is
        // composed and the loop below draws nothing.
        if (sx1 <= sx0 || sy1 <= sy0 || dst.w <= 0 || dst.h <= 0) continue;
        sliceCopies_.push_back({{sx0, sy0, sx1 - sx0, sy1 - sy0}, dst});
    }
    // The tint goes in with the request because a composition already carries it; only the
    // patch-by-patch fallback has to tint the texture.
    if (SliceBakes::Baked baked =
            slices_.Get(sprite.path, t.texture, t.width, t.height, ToSdlColor(c.color), sliceCopies_);
        baked.texture) {
        SDL_RenderCopy(renderer_, baked.texture, nullptr, &baked.box);
        return;
    }
    Tint(t.texture, c.color);
    for (const SlicedCopy& p : sliceCopies_) SDL_RenderCopy(renderer_, t.texture, &p.source, &p.destination);
}

void SdlRenderer::DrawQuad(const DrawCommand& c, SDL_Texture* texture) {
    if (texture) {
        // SDL turns pictures clockwise with rows running down: the same turn seen flipped.
        Tint(texture, c.color);
        SDL_FRect dst = ToSdl(c.rect);
        // A null centre turns the picture about the middle of dst, the same point the untextured
        // case below uses.
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -c.rotationDegrees, nullptr,
                          SDL_FLIP_NONE);
        return;
    }
    float radians = c.rotationDegrees * std::numbers::pi_v<float> / 180.f;
    float cs = std::cos(radians), sn = std::sin(radians);
    Vec2 centre = c.rect.Center();
    float hw = c.rect.width / 2, hh = c.rect.height / 2;
    const Vec2 corners[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    SDL_Color col = ToSdlColor(c.color);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        // The turn is made with y up and the result flipped afterwards, so positive angles run
        // anticlockwise on screen. For a 4 by 2 box at 90 degrees, corner (2,-1) moves to (1,2)
        // from the centre.
        Vec2 p{centre.x + corners[i].x * cs - corners[i].y * sn,
               centre.y + corners[i].x * sn + corners[i].y * cs};
        v[i] = {{p.x, float(screenHeight_) - p.y}, col, {0, 0}};
    }
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, kIndices, 6);
}

void SdlRenderer::DrawText(const DrawCommand& c) {
    if (Invisible(c.color)) return;
    LabelTexture t = labels_.Get(c);
    if (!t.texture || t.alpha <= 0) return;
    // The alpha comes from the label, not the command; the colour comes from the command.
    Tint(t.texture, {c.color.r, c.color.g, c.color.b, t.alpha});
    SDL_FRect dst{t.left, float(screenHeight_) - t.top, float(t.width), float(t.height)};
    if (c.rotationDegrees == 0) {
        SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
        return;
    }
    SDL_FRect box = ToSdl(c.rect);
    // SDL measures the pivot from the corner of dst. Using the box's centre, not the label's,
    // makes text turn with its box: a box at x 100, 200 wide, with the label at 110 gives 90.
    SDL_FPoint pivot{box.x + box.w / 2 - dst.x, box.y + box.h / 2 - dst.y};
    SDL_RenderCopyExF(renderer_, t.texture, nullptr, &dst, -c.rotationDegrees, &pivot,
                      SDL_FLIP_NONE);
}

void SdlRenderer::DrawLine(const DrawCommand& c) {
    LineMesh mesh = BuildLineMesh(c.points, c.startWidth, c.endWidth, c.startColor, c.endColor);
    if (mesh.indices.empty()) return;
    std::vector<SDL_Vertex> v;
    v.reserve(mesh.vertices.size());
    // Vertices keep their order, so the mesh's indices apply unchanged. Each carries its own
    // colour, which SDL blends across the triangles.
    for (const MeshVertex& m : mesh.vertices)
        v.push_back(
            {{m.position.x, float(screenHeight_) - m.position.y}, ToSdlColor(m.color), {0, 0}});
    SDL_RenderGeometry(renderer_, nullptr, v.data(), int(v.size()), mesh.indices.data(),
                       int(mesh.indices.size()));
}

}  // namespace engine::sdl
