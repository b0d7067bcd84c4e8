#pragma once
// A thread that rasterises tiles while the frames go on. It is handed the tiles wanted,
// in order, and hands back pictures; each new list replaces the tiles not yet started,
// so tiles that scrolled or zoomed away before their turn are never made.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/TileGrid.h"

namespace engine::sdl {

struct TileJob {
    std::string path;  // which picture, for the caller to match the result
    TileKey key;
    std::shared_ptr<const std::string> svg;
    Vec2 natural;
    Rect part;  // natural pixels
    // Opaque tiles are converted to this format (the screen's, for a plain copy).
    Uint32 opaqueFormat = SDL_PIXELFORMAT_ARGB8888;
};

struct TileRaster {
    std::string path;
    TileKey key;
    SurfacePtr surface;  // null when the picture could not be drawn
    bool opaque = false;
    std::string error;
};

// Draws one tile; what the worker runs, and the renderer when it may not wait.
TileRaster RasteriseTile(const TileJob& job);

class TileWorker {
public:
    TileWorker();
    ~TileWorker();  // waits for the tile being drawn, drops the rest
    TileWorker(const TileWorker&) = delete;
    TileWorker& operator=(const TileWorker&) = delete;

    // The tiles wanted now, first things first; replaces those not yet started. The tile
    // being drawn is not asked for twice.
    void Want(std::vector<TileJob> jobs);
    // The tiles finished since the last call.
    std::vector<TileRaster> TakeFinished();
    // Nothing waiting, nothing being drawn, nothing finished and not taken.
    bool Idle() const;

private:
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<TileJob> queue_;
    std::vector<TileRaster> finished_;
    bool busy_ = false;
    std::string runningPath_;  // the tile being drawn, which a new list does not ask again
    TileKey runningKey_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace engine::sdl
