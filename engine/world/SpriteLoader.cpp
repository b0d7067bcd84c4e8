/*
 * Turns a path and options into a shared Sprite after reading at most the first 64 KB of the file.
 * LoadSprite resolves the path and searches the cache; on a miss Make reads the size through
 * ReadFileHeader and fills in either the real sprite or the placeholder. Both results are cached,
 * so a broken file logs its error once for a given set of options, until ClearSpriteCache runs.
 */
#include "engine/world/SpriteLoader.h"

#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/world/ImageHeader.h"

namespace engine {

namespace {

// Large enough for any prolog and comments before the root element of our art.
constexpr std::size_t kHeaderBytes = 64 * 1024;

using Key = std::tuple<std::string, float, float, float, float, float, float, float>;

struct Cache {
    std::mutex mutex;
    std::map<Key, SpriteRef> sprites;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

ImageHeader ReadFileHeader(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {false, {}, "cannot open the file"};
    // One buffer for every file: the scene reads a hundred headers as it is built, and
    // clearing 64 KB for each was most of the time it took.
    static thread_local std::unique_ptr<char[]> head(new char[kHeaderBytes]);
    file.read(head.get(), std::streamsize(kHeaderBytes));
    // A file shorter than the buffer puts the stream in a failed state, so the byte count, not the
    // stream, tells how much there is to parse.
    auto size = std::size_t(file.gcount());
    if (size == 0) return {false, {}, "the file is empty"};
    return ReadImageHeader({head.get(), size});
}

SpriteRef Make(const std::string& resolved, const SpriteOptions& options) {
    auto sprite = std::make_shared<Sprite>();
    sprite->pivot = options.pivot;
    sprite->pixelsPerUnit = options.pixelsPerUnit;
    // Negated so that NaN is caught along with zero and negative values.
    if (!(options.pixelsPerUnit > 0)) {
        Log::Error("Sprite " + resolved + ": pixelsPerUnit " +
                   std::to_string(options.pixelsPerUnit) + " is not positive; using 100");
        sprite->pixelsPerUnit = 100;
    }
    ImageHeader header = ReadFileHeader(resolved);
    if (!header.ok) {
        Log::Error("Sprite " + resolved + ": " + header.error + "; drawing a " +
                   std::to_string(int(kPlaceholderPixels)) + "x" +
                   std::to_string(int(kPlaceholderPixels)) + " placeholder");
        // Returning before the path is set leaves it empty, which is what IsPlaceholder tests.
        sprite->pixelWidth = sprite->pixelHeight = kPlaceholderPixels;
        return sprite;
    }
    sprite->path = resolved;
    sprite->pixelWidth = header.size.x;
    sprite->pixelHeight = header.size.y;
    sprite->border = options.border;
    return sprite;
}

}  // namespace

SpriteRef LoadSprite(std::string_view path, const SpriteOptions& options) {
    std::string resolved = AssetPaths::Resolve(path);
    const SpriteBorder& b = options.border;
    // Every option is part of the key: the same picture with another pivot is another Sprite.
    Key key{resolved,        options.pixelsPerUnit,
            options.pivot.x, options.pivot.y,
            b.left,          b.bottom,
            b.right,         b.top};
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    auto it = cache.sprites.find(key);
    if (it != cache.sprites.end()) return it->second;
    // Made with the lock held, so two threads asking for the same new sprite read its file once;
    // other loads wait meanwhile.
    SpriteRef sprite = Make(resolved, options);
    cache.sprites.emplace(std::move(key), sprite);
    return sprite;
}

void ClearSpriteCache() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.sprites.clear();
}

}  // namespace engine
