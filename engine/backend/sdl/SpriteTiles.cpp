/*
 * Draws very large SVG pictures from a cache of tiles keyed by path, grid step, column and row.
 * Draw collects the copies for the visible tiles; a missing one is rasterised on the spot, or,
 * with a worker, wished for and covered by a piece of a small whole picture from SpriteTextures.
 * Finished rasters come back through Update, where Keep turns them into textures. A frame runs
 * Update, then any Prepare calls, then the draws, then EndFrame, which sends the wishes, trims the
 * cache and advances the frame number that marks tiles as in use.
 */
#include "engine/backend/sdl/SpriteTiles.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/backend/sdl/ClippedCopy.h"
#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

constexpr std::size_t kTileBytes = std::size_t(TileGrid::kSide) * TileGrid::kSide * 4;

// Rounds the two edges rather than the width: x 0.4 with width 10.2 gives edges 0 and 11, and a
// neighbour starting at 10.6 also rounds to 11.
SDL_Rect Rounded(SDL_FRect r) {
    int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
    int x1 = int(std::lround(r.x + r.w)), y1 = int(std::lround(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// A tile's place on screen with its edges on whole pixels, so neighbouring tiles meet
// without a seam whatever the renderer does with fractions.
SDL_FRect Snapped(SDL_FRect r) {
    SDL_Rect i = Rounded(r);
    return {float(i.x), float(i.y), float(i.w), float(i.h)};
}

// The size of the stand-in picture: the whole, its longer side kStandInSide at most.
Vec2 StandInSize(Vec2 natural) {
    float k = std::min(1.f, float(SpriteTiles::kStandInSide) / std::max(natural.x, natural.y));
    return natural * k;
}

}  // namespace

SpriteTiles::SpriteTiles(SDL_Renderer* renderer, SpriteTextures& sprites)
    : renderer_(renderer), sprites_(sprites) {}

SpriteTiles::~SpriteTiles() = default;

// Natural 100x200 drawn at 2000x100 would need a scale of 20, a 4000-pixel side, if its shape were
// kept. As a stretched draw no longer than kWholeSide it gets one raster of its own size instead,
// so the answer is false.
bool SpriteTiles::Wanted(Vec2 natural, Vec2 drawn) {
    if (!(natural.x > 0 && natural.y > 0)) return false;
    // A stretched draw is rasterised at its own size, whatever the picture's shape.
    if (SpriteTextures::IsStretched(natural, drawn) && std::max(drawn.x, drawn.y) <= float(kWholeSide))
        return false;
    float scale = std::max(drawn.x / natural.x, drawn.y / natural.y);
    return std::max(natural.x, natural.y) * scale > float(kWholeSide);
}

void SpriteTiles::SetBackground(bool background) {
    if (background == Background()) return;
    if (!background) {
        worker_.reset();
        return;
    }
    try {
        worker_ = std::make_unique<TileWorker>();
    } catch (const std::system_error& e) {
        // worker_ is still null here, so Background() answers false, Draw makes its own tiles, and
        // a later call may try again.
        Log::Warning(std::string("sprite: no thread for drawing tiles (") + e.what() +
                     "); each frame draws the tiles it lacks");
    }
}

bool SpriteTiles::Busy() const {
    return worker_ && !worker_->Idle();
}

// Also false for pictures that are not SVGs, since those have no text. Paths in failed_ are
// refused before any other work, so one bad tile stops further tries at the whole picture.
bool SpriteTiles::Open(const Sprite& sprite, Source& out) {
    if (std::find(failed_.begin(), failed_.end(), sprite.path) != failed_.end()) return false;
    out.svg = sprites_.SvgText(sprite);
    out.natural = out.svg ? sprites_.NaturalSize(sprite) : Vec2{};
    return out.svg && out.natural.x > 0 && out.natural.y > 0;
}

// The job shares ownership of the SVG text, so the text outlives any use on the worker. The grid
// step is part of the key, which keeps tiles of different scales apart.
TileJob SpriteTiles::Job(const Sprite& sprite, const Source& source, const TileGrid& grid,
                         int column, int row) const {
    return {sprite.path,        {grid.Step(), column, row},
            source.svg,         source.natural,
            grid.NaturalPart(column, row), opaqueFormat_};
}

SpriteTiles::Tile* SpriteTiles::Find(const Id& id) {
    auto it = tiles_.find(id);
    return it == tiles_.end() ? nullptr : &it->second;
}

// Runs on the thread that draws, because the renderer must make the texture; the worker only
// delivers a surface. A tile already kept wins over a second raster of it, so bytes_ counts each
// tile once. On failure the path joins failed_, which also limits the log to one message per
// picture.
SpriteTiles::Tile* SpriteTiles::Keep(TileRaster raster) {
    Id id{raster.path, raster.key};
    if (Tile* kept = Find(id)) return kept;
    ++rasters_;
    TexturePtr texture;
    if (raster.surface) texture.reset(SDL_CreateTextureFromSurface(renderer_, raster.surface.get()));
    if (!texture) {
        if (std::find(failed_.begin(), failed_.end(), raster.path) == failed_.end()) {
            failed_.push_back(raster.path);
            Log::Error("sprite: cannot draw the tiles of " + raster.path + ": " +
                       (raster.error.empty() ? std::string(SDL_GetError()) : raster.error));
        }
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    Tile& tile = tiles_[id];
    tile = {std::move(texture), raster.opaque, kTileBytes, frame_};
    bytes_ += tile.bytes;
    return &tile;
}

void SpriteTiles::Wish(std::vector<TileJob>& into, TileJob job) {
    if (!worker_ || Find({job.path, job.key})) return;
    into.push_back(std::move(job));
}

void SpriteTiles::Flush() {
    if (!worker_) return;
    std::vector<TileJob> jobs = drawWishes_;
    for (const TileJob& job : prepareWishes_)
        if (!Find({job.path, job.key})) jobs.push_back(job);
    worker_->Want(std::move(jobs));
}

// Adds only the ring around the visible tiles. With columns 2 to 4 shown and a margin of 1,
// columns 1 and 5 are wished for, within what the grid covers. Callers run this after their own
// loop, so the visible tiles stand earlier in the list.
void SpriteTiles::WishMargin(const Sprite& sprite, const Source& source, const TileGrid& grid,
                             SDL_FRect picture, SDL_FRect seen, std::vector<TileJob>& into) {
    TileGrid::Range shown = grid.Covering(picture, seen);
    TileGrid::Range around = grid.Covering(picture, seen, kMargin);
    for (int row = around.row0; row < around.row1; ++row)
        for (int column = around.column0; column < around.column1; ++column)
            if (!shown.Contains(column, row))
                Wish(into, Job(sprite, source, grid, column, row));
}

void SpriteTiles::AddStandIn(const Sprite& sprite, const Source& source, const TileGrid& grid,
                             int column, int row, SDL_FRect picture, SDL_FRect bounds) {
    Vec2 size = StandInSize(source.natural);
    SpriteTexture whole = sprites_.Get(sprite, size);
    if (!whole.texture) return;
    Rect part = grid.NaturalPart(column, row);
    float kx = float(whole.width) / source.natural.x, ky = float(whole.height) / source.natural.y;
    SDL_FRect tile = Snapped(grid.Destination(picture, column, row));
    auto copy = ClipCopy({part.x * kx, part.y * ky, part.width * kx, part.height * ky}, tile,
                         bounds);
    if (!copy) return;
    // The clip holds the scaled-up piece to this tile's visible area, so it cannot spill over
    // sharp neighbours.
    pieces_.push_back({whole.texture, copy->source, copy->destination, false, true,
                       Rounded(Intersect(tile, bounds))});
}

const std::vector<TilePiece>& SpriteTiles::Draw(const Sprite& sprite, SDL_FRect picture,
                                                SDL_FRect bounds) {
    pieces_.clear();
    Source source;
    if (!Open(sprite, source)) return pieces_;
    bounds = Intersect(bounds, picture);
    if (IsEmpty(bounds)) return pieces_;
    TileGrid grid = TileGrid::For(source.natural, picture);
    TileGrid::Range shown = grid.Covering(picture, bounds);
    if (frameStarted_) {
        // The first tiled draw of a frame: its wishes replace the last frame's.
        frameStarted_ = false;
        // Until this point the old wishes stay in place, so a Prepare earlier in the frame sends
        // them along with its own.
        drawWishes_.clear();
        stoodIn_ = false;
    }
    for (int row = shown.row0; row < shown.row1; ++row) {
        for (int column = shown.column0; column < shown.column1; ++column) {
            TileJob job = Job(sprite, source, grid, column, row);
            Tile* tile = Find({job.path, job.key});
            if (!tile && !worker_) {
                tile = Keep(RasteriseTile(job));
                if (!tile) return pieces_;  // the picture cannot be drawn; told once
            }
            if (!tile) {
                Wish(drawWishes_, std::move(job));
                AddStandIn(sprite, source, grid, column, row, picture, bounds);
                stoodIn_ = true;
                continue;
            }
            // EndFrame frees only tiles with an older mark, so the raw texture pointers put in
            // pieces_ survive this frame's trimming.
            tile->lastUsed = frame_;
            auto copy = ClipCopy({0, 0, float(TileGrid::kSide), float(TileGrid::kSide)},
                                 Snapped(grid.Destination(picture, column, row)), bounds);
            if (copy)
                pieces_.push_back({tile->texture.get(), copy->source, copy->destination,
                                   tile->opaque, false, {}});
        }
    }
    if (worker_) {
        WishMargin(sprite, source, grid, picture, bounds, drawWishes_);
        // The stand-in stays at hand for the next tiles that scroll into view.
        sprites_.Get(sprite, StandInSize(source.natural));
    }
    return pieces_;
}

// Walks the same tiles as Draw but yields no pieces. Marking kept tiles as used protects them from
// this frame's trimming, and flushing at once lets the worker start before the frame is drawn.
void SpriteTiles::Prepare(const Sprite& sprite, SDL_FRect picture, SDL_FRect bounds) {
    Source source;
    if (!Open(sprite, source)) return;
    bounds = Intersect(bounds, picture);
    if (IsEmpty(bounds)) return;
    TileGrid grid = TileGrid::For(source.natural, picture);
    TileGrid::Range shown = grid.Covering(picture, bounds);
    for (int row = shown.row0; row < shown.row1; ++row) {
        for (int column = shown.column0; column < shown.column1; ++column) {
            TileJob job = Job(sprite, source, grid, column, row);
            if (Tile* tile = Find({job.path, job.key})) {
                tile->lastUsed = frame_;
            } else if (worker_) {
                Wish(prepareWishes_, std::move(job));
            } else if (Tile* made = Keep(RasteriseTile(job))) {
                made->lastUsed = frame_;
            }
        }
    }
    if (!worker_) return;
    WishMargin(sprite, source, grid, picture, bounds, prepareWishes_);
    sprites_.Get(sprite, StandInSize(source.natural));
    Flush();
}

bool SpriteTiles::Update() {
    prepareWishes_.clear();
    if (!worker_) return false;
    bool arrived = false;
    // The compound assignment does not short-circuit, so every raster is kept even after the first
    // success.
    for (TileRaster& raster : worker_->TakeFinished()) arrived |= Keep(std::move(raster)) != nullptr;
    return arrived && stoodIn_;
}

void SpriteTiles::EndFrame(int screenWidth, int screenHeight) {
    if (frameStarted_) {  // nothing tiled was drawn
        drawWishes_.clear();
        stoodIn_ = false;
    }
    frameStarted_ = true;
    Flush();
    // The tiles a screen can show, with their neighbours on every side (those made
    // ahead): what a pan needs at hand. A view left further behind is made again.
    auto across = [](int pixels) { return std::size_t(pixels / TileGrid::kSide + 3); };
    // Whole tiles per side plus three: a screen 7.5 tiles wide counts as 10. Small screens fall
    // back to kMinBytes.
    std::size_t budget =
        std::max(kMinBytes, across(screenWidth) * across(screenHeight) * kTileBytes);
    if (bytes_ > budget) {
        std::vector<std::map<Id, Tile>::iterator> old;
        // Tiles used in this frame are never candidates, so the total may stay above the budget
        // when one frame needs more. This relies on frame_ being advanced only at the end. Erasing
        // one map entry leaves the other collected iterators valid.
        for (auto it = tiles_.begin(); it != tiles_.end(); ++it)
            if (it->second.lastUsed < frame_) old.push_back(it);
        std::sort(old.begin(), old.end(),
                  [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
        for (auto it : old) {
            if (bytes_ <= budget) break;
            bytes_ -= it->second.bytes;
            tiles_.erase(it);
        }
    }
    ++frame_;
}

}  // namespace engine::sdl
