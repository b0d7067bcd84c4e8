#pragma once
// The rasterised labels: one texture per label, made when its text, colours, size or
// style change and reused while they do not, so an unchanged label costs a copy only.
// A fade that scales every colour's alpha alike is applied when drawing, not rasterised.
#include <cstdint>
#include <unordered_map>

#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/core/DrawList.h"

namespace engine::sdl {

struct LabelTexture {
    SDL_Texture* texture = nullptr;  // null: nothing to draw
    int width = 0, height = 0;
    // Where the texture goes, in screen pixels with y up: its top-left corner.
    float left = 0, top = 0;
    float alpha = 1;  // the alpha common to all the label's colours, applied when drawing
};

class LabelTextures {
public:
    // Labels unused for this many frames free their texture.
    static constexpr std::int64_t kKeepFrames = 30;

    LabelTextures(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

    LabelTexture Get(const DrawCommand& label);
    void EndFrame();

    std::int64_t RasterCount() const { return rasters_; }
    std::size_t TextureCount() const { return entries_.size(); }

private:
    struct Entry {
        std::uint64_t look = 0;  // hash of everything the pixels depend on
        TexturePtr texture;
        int width = 0, height = 0;
        float blockWidth = 0, blockHeight = 0;
        int padLeft = 0, padTop = 0;
        std::int64_t lastUsed = 0;
    };

    bool Rasterise(const DrawCommand& label, int pixelSize, float commonAlpha, Entry& entry);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::int64_t frame_ = 0;
    std::int64_t rasters_ = 0;
};

}  // namespace engine::sdl
