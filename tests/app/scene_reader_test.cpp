// What the bot holds between frames of what it reads off the scene: the objects it finds
// by path and the labels of the popup it reads must be what a fresh look would give.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

#include "apps/school/autoplay/SceneReader.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

using namespace app::autoplay;
using engine::SceneObject;

namespace {

TEST(SceneReaderTest, AHeldObjectIsFoundAnewOnceItLeavesItsPath) {
    engine::Runtime runtime;
    SceneObject* game = runtime.CreateObject("Game");
    SceneObject* pill = game->CreateChild("Pill");
    SceneObject* date = pill->CreateChild("Date");
    ASSERT_EQ(Locate(runtime, "Game/Pill/Date"), date);
    EXPECT_EQ(Locate(runtime, "Game/Pill/Date"), date);
    EXPECT_EQ(Locate(runtime, "Game/Pill/Missing"), nullptr);

    // Renamed on the way: another object now stands at the path.
    SceneObject* other = game->CreateChild("Other");
    SceneObject* otherDate = other->CreateChild("Date");
    pill->SetName("Old");
    other->SetName("Pill");
    EXPECT_EQ(Locate(runtime, "Game/Pill/Date"), otherDate);
    // Moved away, and back.
    otherDate->SetParent(pill);
    EXPECT_EQ(Locate(runtime, "Game/Pill/Date"), nullptr);
    otherDate->SetParent(other);
    EXPECT_EQ(Locate(runtime, "Game/Pill/Date"), otherDate);
    // Destroyed: gone from the path at once, though readable until the frame ends.
    SceneObject* fresh = other->CreateChild("Date");
    runtime.Destroy(otherDate);
    EXPECT_EQ(Locate(runtime, "Game/Pill/Date"), fresh);
    runtime.Frame(0.01);
    EXPECT_EQ(Locate(runtime, "Game/Pill/Date"), fresh);
    EXPECT_EQ(Locate(runtime, "Game/Pill/Date"), runtime.Find("Game/Pill/Date"));
}

// Paths and their parts are asked in whatever texts the callers hold: one buffer
// written over with another path of the same length is that other path.
TEST(SceneReaderTest, APathIsTakenByItsTextNotWhereTheTextIs) {
    engine::Runtime runtime;
    SceneObject* game = runtime.CreateObject("Game");
    SceneObject* left = game->CreateChild("Left");
    SceneObject* right = game->CreateChild("Right");
    SceneObject* l = left->CreateChild("A");
    SceneObject* r = right->CreateChild("A");
    char buffer[] = "Game/Left/A";
    const std::string_view path(buffer);
    ASSERT_EQ(Locate(runtime, path), l);
    std::copy_n("Game/Righ/A", 11, buffer);
    EXPECT_EQ(Locate(runtime, path), nullptr);
    EXPECT_EQ(Locate(runtime, "Game/Right/A"), r);
    std::copy_n("Game/Left/A", 11, buffer);
    EXPECT_EQ(Locate(runtime, path), l);

    char root[] = "Game/Left";
    const std::string_view rootView(root);
    EXPECT_EQ(PathUnder(rootView, "A"), "Game/Left/A");
    std::copy_n("Game/Lift", 9, root);
    EXPECT_EQ(PathUnder(rootView, "A"), "Game/Lift/A");
}

TEST(SceneReaderTest, APopupsLabelsAreReadAgainOnlyWhenTheyChange) {
    engine::Runtime runtime;
    SceneObject* popup = runtime.CreateObject("Popup");
    auto& title = popup->CreateChild("Title")->AddComponent<engine::Text>();
    title.SetText("A storm in the staff room");
    SceneObject* strip = popup->CreateChild("Strip");
    auto& answer = strip->CreateChild("Message")->AddComponent<engine::Text>();
    answer.SetText("Calm them (-$90)");

    LabelWatch watch;
    ASSERT_TRUE(watch.Look(*popup));
    EXPECT_EQ(watch.Texts(), LabelTexts(*popup));
    EXPECT_FALSE(watch.Look(*popup));

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a text changes", [&] { answer.SetText("Send them home (+$20)"); }},
        {"a strip is put away", [&] { strip->SetActive(false); }},
        {"a strip is shown again", [&] { strip->SetActive(true); }},
        {"a label is added", [&] { strip->CreateChild("Cost")->AddComponent<engine::Text>().SetText("$5"); }},
        {"a label is destroyed", [&] { runtime.Destroy(&answer); }},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_TRUE(watch.Look(*popup)) << c.what;
        EXPECT_EQ(watch.Texts(), LabelTexts(*popup)) << c.what;
        EXPECT_FALSE(watch.Look(*popup)) << c.what;
    }
    // A new popup is read from the start, unchanged or not.
    watch.Reset();
    EXPECT_TRUE(watch.Look(*popup));
}

}  // namespace
