#pragma once
// Hand-made draw commands and sprite files for the renderer's tests.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/DrawList.h"

namespace test {

// How many text commands of the list show `part` in one of their runs.
inline int TextsContaining(const engine::DrawList& list, const std::string& part) {
    int n = 0;
    for (const auto& c : list.Commands())
        if (c.kind == engine::DrawCommand::Kind::Text)
            for (const auto& run : c.runs)
                if (run.text.find(part) != std::string::npos) {
                    ++n;
                    break;
                }
    return n;
}

inline engine::DrawCommand Box(engine::Rect rect, engine::Color color) {
    engine::DrawCommand c;
    c.kind = engine::DrawCommand::Kind::Image;
    c.rect = rect;
    c.color = color;
    return c;
}

inline engine::DrawCommand Picture(engine::SpriteRef sprite, engine::Rect rect,
                                   engine::Color tint = engine::Color::White()) {
    engine::DrawCommand c = Box(rect, tint);
    c.sprite = std::move(sprite);
    return c;
}

inline engine::DrawCommand Label(std::vector<engine::TextRun> runs, engine::Rect rect,
                                 float fontSize = 24) {
    engine::DrawCommand c;
    c.kind = engine::DrawCommand::Kind::Text;
    c.rect = rect;
    c.runs = std::move(runs);
    c.fontSize = fontSize;
    return c;
}

inline engine::DrawCommand Polyline(std::vector<engine::Vec2> points, float width,
                                    engine::Color color) {
    engine::DrawCommand c;
    c.kind = engine::DrawCommand::Kind::Line;
    c.points = std::move(points);
    c.startWidth = c.endWidth = width;
    c.startColor = c.endColor = color;
    return c;
}

inline engine::DrawList ListOf(std::initializer_list<engine::DrawCommand> commands) {
    engine::DrawList list;
    for (const auto& c : commands) list.Add(c);
    return list;
}

// Writes `text` to `path` and returns a sprite of the given natural size for it.
inline engine::SpriteRef WriteSprite(const std::filesystem::path& path, const std::string& text,
                                     float width, float height, engine::SpriteBorder border = {}) {
    std::ofstream(path) << text;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->path = path.string();
    sprite->pixelWidth = width;
    sprite->pixelHeight = height;
    sprite->border = border;
    return sprite;
}

// A 40 x 40 square: green inside, a red frame 4 pixels wide.
inline const char* kFramedSquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">)"
    R"(<rect width="40" height="40" fill="#ff0000"/>)"
    R"(<rect x="4" y="4" width="32" height="32" fill="#00ff00"/></svg>)";

// A 60 x 60 rounded panel (radius 20): white, transparent at its corners.
inline const char* kRoundedPanelSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">)"
    R"(<rect width="60" height="60" rx="20" fill="#ffffff"/></svg>)";

}  // namespace test
