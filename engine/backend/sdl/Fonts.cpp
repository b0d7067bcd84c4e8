/*
 * Serves fonts from a map keyed by weight, pixel size and outline. On a miss the weight's file
 * bytes are loaded if they have not been yet, and a font is opened over them in memory. The frame
 * counter stamps each use, and EndFrame drops the entries that have gone unused too long.
 */
#include "engine/backend/sdl/Fonts.h"

#include "engine/backend/sdl/FileBytes.h"
#include "engine/core/Log.h"

namespace engine::sdl {
namespace {
constexpr std::int64_t kKeepFrames = 600;
}

Fonts::Fonts(FontFiles files) : paths_{files.regular, files.bold, files.black} {}

const std::string* Fonts::Data(FontWeight weight) {
    auto i = std::size_t(weight);
    if (!tried_[i]) {
        // Set before the read, so a missing file is neither read nor logged again.
        tried_[i] = true;
        ReadWholeFile(paths_[i], data_[i]);
        if (data_[i].empty())
            Log::Error("text: font file " + paths_[i] +
                       " is missing or empty; its labels are not drawn");
    }
    return data_[i].empty() ? nullptr : &data_[i];
}

TTF_Font* Fonts::Get(FontWeight weight, int pixelSize, int outline) {
    if (pixelSize < 1) pixelSize = 1;
    auto key = std::make_tuple(int(weight), pixelSize, outline);
    if (auto it = open_.find(key); it != open_.end()) {
        it->second.lastUsed = frame_;
        return it->second.font.get();
    }
    const auto* data = Data(weight);
    if (!data) return nullptr;
    // The stream does not copy the bytes: data_ must stay unchanged while fonts are open. It is
    // declared before open_, so the fonts close first on destruction.
    SDL_RWops* rw = SDL_RWFromConstMem(data->data(), int(data->size()));
    FontPtr font(TTF_OpenFontRW(rw, 1, pixelSize));
    if (!font && !reported_[std::size_t(weight)]) {
        // Kept as an empty entry, so the failure is reported once and not retried each frame.
        reported_[std::size_t(weight)] = true;
        Log::Error(std::string("text: cannot open font ") + paths_[std::size_t(weight)] + ": " +
                   TTF_GetError() + "; its labels are not drawn");
    }
    // The outline is a setting of the font object itself, hence its place in the key.
    if (font && outline > 0) TTF_SetFontOutline(font.get(), outline);
    TTF_Font* raw = font.get();
    open_[key] = {std::move(font), frame_};
    return raw;
}

void Fonts::EndFrame() {
    ++frame_;
    std::erase_if(open_,
                  [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

}  // namespace engine::sdl
