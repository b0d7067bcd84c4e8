#pragma once
// The label fonts: one file per weight, read once, opened at each pixel size and outline
// width the frame asks for. A missing file is logged once and its text is skipped.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/core/DrawList.h"

namespace engine::sdl {

struct FontFiles {
    std::string regular = "/usr/share/fonts/truetype/lato/Lato-Regular.ttf";
    std::string bold = "/usr/share/fonts/truetype/lato/Lato-Bold.ttf";
    std::string black = "/usr/share/fonts/truetype/lato/Lato-Black.ttf";
};

class Fonts {
public:
    explicit Fonts(FontFiles files = {});

    // Null when the weight's file is missing or unreadable. Sizes are whole pixels (>= 1).
    TTF_Font* Get(FontWeight weight, int pixelSize, int outline = 0);
    // Closes the sizes no frame has asked for in a while.
    void EndFrame();
    std::size_t OpenCount() const { return open_.size(); }

private:
    struct Open {
        FontPtr font;
        std::int64_t lastUsed = 0;
    };
    const std::string* Data(FontWeight weight);

    std::array<std::string, 3> paths_;
    std::array<std::string, 3> data_;
    std::array<bool, 3> tried_{};
    std::array<bool, 3> reported_{};
    std::map<std::tuple<int, int, int>, Open> open_;
    std::int64_t frame_ = 0;
};

}  // namespace engine::sdl
