// The contact sheet of every portrait at every age look, drawn at 96 px by the game's
// own renderer from the real avatar set. Kept as portrait_sheet.png in the test's working
// folder (build/tests) for a person to look at; the test checks that every cell holds
// a drawn portrait and that the looks of one person differ.
#include <gtest/gtest.h>

#include "PngImage.h"
#include "XvfbDisplay.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/AssetPaths.h"
#include "engine/world/SpriteLoader.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/content/ContentFiles.h"

namespace {

using engine::DrawCommand;
using engine::Rect;

constexpr int kCell = 96;
constexpr int kGap = 8;
constexpr int kPerRow = 3;  // avatars per row, three looks each
constexpr int kWidth = kPerRow * 3 * (kCell + kGap) + kGap;

// Every avatar's sprite paths in the order of the set: teachers, principals, builders.
std::vector<std::vector<std::string>> AllAvatars(const game::AvatarFile& set) {
    std::vector<std::vector<std::string>> all;
    for (const auto& a : set.allAvatars) all.push_back(a->avatarSprites);
    all.push_back(set.principaMaleAvater->avatarSprites);
    all.push_back(set.principaFemaleAvater->avatarSprites);
    for (const auto& a : set.allBuilderAvatar) all.push_back(a->avatarSprites);
    return all;
}

TEST(PortraitSheetTest, EveryPortraitDrawsAtEveryAge) {
    std::string error;
    ASSERT_FALSE(test::XvfbDisplay::Get(&error).empty()) << error;
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    game::AvatarFile set;
    ASSERT_TRUE(game::ReadContentFile(engine::AssetPaths::Resolve("avatars.json"), set, error))
        << error;
    auto avatars = AllAvatars(set);
    ASSERT_EQ(avatars.size(), 20u);
    const int rows = int((avatars.size() + kPerRow - 1) / kPerRow);
    const int height = rows * (kCell + kGap) + kGap;

    engine::SdlOptions sheet;
    sheet.softwareRenderer = true;
    sheet.width = kWidth;
    sheet.height = height;
    sheet.background = engine::Color::FromRgb(0xEAF6FF);
    std::vector<Rect> cells;
    sheet.collect = [&](engine::Runtime&, engine::DrawList& list) {
        cells.clear();
        for (std::size_t a = 0; a < avatars.size(); ++a)
            for (std::size_t look = 0; look < avatars[a].size(); ++look) {
                int col = int(a % kPerRow) * 3 + int(look);
                int row = int(a / kPerRow);
                DrawCommand c;
                c.kind = DrawCommand::Kind::Image;
                c.sprite = engine::LoadSprite(avatars[a][look]);
                c.rect = {float(kGap + col * (kCell + kGap)),
                          float(height - (row + 1) * (kCell + kGap)), kCell, kCell};
                cells.push_back(c.rect);
                list.Add(std::move(c));
            }
    };
    auto shown = engine::SdlApp::Open(sheet);
    ASSERT_TRUE(shown.app) << shown.error;
    shown.app->Draw();
    ASSERT_TRUE(shown.app->SaveScreenshot("portrait_sheet.png"));
    test::PngImage png("portrait_sheet.png");
    ASSERT_TRUE(png.Loaded());
    ASSERT_EQ(cells.size(), 60u);
    const test::Rgba sky = test::Rgba::Rgb(0xEAF6FF);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The face at the centre and the round background near the top are drawn.
        Rect r = cells[i];
        EXPECT_FALSE(png.At(r.Center()).Near(sky, 6)) << "cell " << i;
        EXPECT_FALSE(png.At({r.x + r.width / 2, r.y + r.height - 8}).Near(sky, 3)) << "cell " << i;
    }
    for (std::size_t a = 0; a < cells.size(); a += 3) {
        // Young and old looks of one person differ somewhere in the face and hair.
        int differing = 0;
        for (int y = 10; y < kCell - 10; y += 3)
            for (int x = 10; x < kCell - 10; x += 3)
                if (!png.At({cells[a].x + float(x), cells[a].y + float(y)})
                         .Near(png.At({cells[a + 2].x + float(x), cells[a + 2].y + float(y)}), 8))
                    ++differing;
        EXPECT_GT(differing, 20) << "avatar " << a / 3;
    }
}

}  // namespace
