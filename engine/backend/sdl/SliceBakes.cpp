/*
 * Keeps finished compositions of sliced pictures, found by what decides their pixels and not by
 * where they stand. Get notes a new combination, has Compose build it on a prompt repeat, and
 * returns it with the place of the present draw. bytes_ follows the textures held, so whatever
 * frees one has to lower it. frame_ moves on only in EndFrame, and both the repeat test and the
 * freeing of old entries compare lastUsed with it.
 */
#include "engine/backend/sdl/SliceBakes.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

// Continues from the hash passed in, so chained calls cover all the fields in order. Two keys may
// still share a hash, which is why Get compares the entries of a bucket in full.
std::uint64_t Mix(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

bool Same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SamePatches(const std::vector<SlicedCopy>& a, const std::vector<SlicedCopy>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const SlicedCopy& x, const SlicedCopy& y) {
        return Same(x.source, y.source) && Same(x.destination, y.destination);
    });
}

std::size_t Bytes(const SDL_Rect& box) {
    // Four bytes per ARGB8888 pixel, widened before multiplying so a large box cannot overflow an
    // int; 400 by 300 is 480000.
    return std::size_t(box.w) * std::size_t(box.h) * 4;
}

}  // namespace

SliceBakes::SliceBakes(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    enabled_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
               (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

SliceBakes::Baked SliceBakes::Get(const std::string& path, SDL_Texture* texture, int width,
                                  int height, SDL_Color tint, const std::vector<SlicedCopy>& patches) {
    if (!enabled_ || !texture || patches.empty()) return {};
    // Starts inside out so the first patch sets all four edges; the check above guarantees there
    // is one.
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    for (const SlicedCopy& p : patches) {
        x0 = std::min(x0, p.destination.x);
        y0 = std::min(y0, p.destination.y);
        x1 = std::max(x1, p.destination.x + p.destination.w);
        y1 = std::max(y1, p.destination.y + p.destination.h);
    }
    // The same panel at another place on whole pixels is the same composition.
    std::vector<SlicedCopy>& relative = scratch_;
    relative.assign(patches.begin(), patches.end());
    std::uint64_t hash = 14695981039346656037ull;
    hash = Mix(hash, path.data(), path.size());
    hash = Mix(hash, &width, sizeof width);
    hash = Mix(hash, &height, sizeof height);
    hash = Mix(hash, &tint, sizeof tint);
    for (SlicedCopy& p : relative) {
        p.destination.x -= x0;
        p.destination.y -= y0;
        // Raw bytes can be hashed because SlicedCopy is eight ints with no padding between them.
        // The place was subtracted first, so panels at (100,50) and (300,50) hash alike.
        hash = Mix(hash, &p, sizeof p);
    }
    const SDL_Rect box{x0, y0, x1 - x0, y1 - y0};
    std::vector<Entry>& bucket = entries_[hash];
    auto it = std::find_if(bucket.begin(), bucket.end(), [&](const Entry& e) {
        return e.width == width && e.height == height && e.tint.r == tint.r && e.tint.g == tint.g &&
               e.tint.b == tint.b && e.tint.a == tint.a && e.path == path && SamePatches(e.patches, relative);
    });
    if (it == bucket.end()) {
        // The entry is stored without a texture, and the empty result tells the caller to draw its
        // patches.
        bucket.push_back({path, width, height, tint, relative, {0, 0, box.w, box.h}, nullptr, false, frame_});
        return {};
    }
    Entry& entry = *it;
    // Asked for in the frame before, or already in this one (a row of like panels).
    const bool again = entry.lastUsed >= frame_ - 1;
    entry.lastUsed = frame_;
    if (!entry.texture) {
        // A failed entry is not tried again while it stays in the cache, so a lasting failure does
        // not cost an attempt per draw.
        if (entry.failed || !again) return {};
        entry.texture = Compose(texture, entry);
        ++bakes_;
        if (!entry.texture) {
            if (!warned_)
                Log::Warning("sliced pictures: cannot compose " + path + " (" + SDL_GetError() +
                             "); such pictures are drawn patch by patch");
            warned_ = true;
            entry.failed = true;
            return {};
        }
        bytes_ += Bytes(entry.box);
        Trim();  // spares what this frame draws, this one among them
    }
    return {entry.texture.get(), box};
}

// Runs in the middle of a frame, so the render target, clip, draw colour, blend modes and the
// source's tint are saved and put back. A missed one would show in the commands that follow.
TexturePtr SliceBakes::Compose(SDL_Texture* texture, const Entry& entry) {
    TexturePtr out(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     entry.box.w, entry.box.h));
    if (!out) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_BlendMode drawMode = SDL_BLENDMODE_BLEND, textureMode = SDL_BLENDMODE_BLEND;
    Uint8 r = 0, g = 0, b = 0, a = 0, modR = 255, modG = 255, modB = 255, modA = 255;
    SDL_GetRenderDrawBlendMode(renderer_, &drawMode);
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_GetTextureBlendMode(texture, &textureMode);
    SDL_GetTextureColorMod(texture, &modR, &modG, &modB);
    SDL_GetTextureAlphaMod(texture, &modA);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    bool ok = SDL_SetRenderTarget(renderer_, out.get()) == 0;
    if (ok) {
        // The patches tinted as a draw would tint them, unblended: the draw blends the
        // whole as it would each patch.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        // A new target's contents are undefined, and patches dropped for having no size can leave
        // gaps, so it starts fully transparent.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // Blending here would apply alpha twice: half-transparent white would be stored as grey
        // 128 and add only about 64 when drawn, instead of 128.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, entry.tint.r, entry.tint.g, entry.tint.b);
        SDL_SetTextureAlphaMod(texture, entry.tint.a);
        for (const SlicedCopy& p : entry.patches)
            ok = SDL_RenderCopy(renderer_, texture, &p.source, &p.destination) == 0 && ok;
        // The call stands before the test of ok, so the old target returns even after a failed
        // patch. The clip follows it, since it belongs to whichever target is current.
        ok = SDL_SetRenderTarget(renderer_, target) == 0 && ok;
        SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    }
    SDL_SetRenderDrawBlendMode(renderer_, drawMode);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_SetTextureBlendMode(texture, textureMode);
    SDL_SetTextureColorMod(texture, modR, modG, modB);
    SDL_SetTextureAlphaMod(texture, modA);
    if (!ok) return nullptr;
    SDL_SetTextureBlendMode(out.get(), SDL_BLENDMODE_BLEND);
    return out;
}

// Frees textures but keeps their entries, so references into the buckets stay valid for Get and a
// later repeat composes again. The limit is 16777216 bytes: four 1000 by 1000 panels fit, a fifth
// pushes the oldest out.
void SliceBakes::Trim() {
    while (bytes_ > kMaxBytes) {
        Entry* oldest = nullptr;
        for (auto& [hash, bucket] : entries_)
            for (Entry& e : bucket)
                if (e.texture && e.lastUsed < frame_ && (!oldest || e.lastUsed < oldest->lastUsed)) oldest = &e;
        if (!oldest) return;  // all drawn in this frame: kept until it ends
        bytes_ -= Bytes(oldest->box);
        oldest->texture.reset();
    }
}

void SliceBakes::EndFrame() {
    ++frame_;
    for (auto bucket = entries_.begin(); bucket != entries_.end();) {
        std::erase_if(bucket->second, [&](const Entry& e) {
            // An entry last used in frame 10 stays through frame 40 and goes when frame_ reaches
            // 41.
            if (frame_ - e.lastUsed <= kKeepFrames) return false;
            if (e.texture) bytes_ -= Bytes(e.box);
            return true;
        });
        // Emptied buckets go too, or a panel that changes size each frame would leave one behind
        // per size.
        bucket = bucket->second.empty() ? entries_.erase(bucket) : std::next(bucket);
    }
}

std::size_t SliceBakes::TextureCount() const {
    std::size_t n = 0;
    for (const auto& [hash, bucket] : entries_)
        for (const Entry& e : bucket) n += e.texture != nullptr;
    return n;
}

}  // namespace engine::sdl
