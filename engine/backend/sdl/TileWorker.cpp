/*
 * Rasterises SVG tiles on one background thread. Want fills the queue, Run takes jobs from its
 * front and appends results, and TakeFinished hands them to the caller. The mutex guards all state
 * shared between the threads, while the drawing itself happens outside it.
 */
#include "engine/backend/sdl/TileWorker.h"

#include <utility>

#include "engine/backend/sdl/SvgRaster.h"

namespace engine::sdl {

TileRaster RasteriseTile(const TileJob& job) {
    // Path and key are filled in first, so a failed tile can still be matched to its request.
    TileRaster out{job.path, job.key, nullptr, false, {}};
    SurfacePtr surface = RasteriseSvgPart(*job.svg, job.natural, job.part, TileGrid::kSide,
                                          TileGrid::kSide, out.error);
    if (!surface) return out;
    out.opaque = IsOpaque(*surface);
    Uint32 format = out.opaque ? job.opaqueFormat : Uint32(SDL_PIXELFORMAT_ARGB8888);
    if (surface->format->format != format) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), format, 0));
        // A failed conversion leaves the surface null, so the caller sees it as it does a failed
        // drawing.
        if (!surface) out.error = SDL_GetError();
    }
    out.surface = std::move(surface);
    return out;
}

// The thread member is declared last, so the mutex, queue and flags exist before Run touches them.
TileWorker::TileWorker() : thread_([this] { Run(); }) {}

TileWorker::~TileWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void TileWorker::Want(std::vector<TileJob> jobs) {
    {
        std::lock_guard lock(mutex_);
        queue_.clear();
        // The comparison needs the lock: Run changes the busy flag and the running tile's identity
        // under it.
        for (TileJob& job : jobs)
            if (!busy_ || job.key != runningKey_ || job.path != runningPath_)
                queue_.push_back(std::move(job));
    }
    wake_.notify_all();
}

std::vector<TileRaster> TileWorker::TakeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

bool TileWorker::Idle() const {
    std::lock_guard lock(mutex_);
    return queue_.empty() && !busy_ && finished_.empty();
}

void TileWorker::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        TileJob job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        runningPath_ = job.path;
        runningKey_ = job.key;
        // Drawing without the lock lets Want and TakeFinished go ahead during a slow tile.
        lock.unlock();
        TileRaster raster = RasteriseTile(job);
        lock.lock();
        busy_ = false;
        finished_.push_back(std::move(raster));
    }
}

}  // namespace engine::sdl
