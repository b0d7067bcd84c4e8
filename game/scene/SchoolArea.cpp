/*
 * Builds the world-space pieces of the staff chart: the teacher figure, the grade tag and the
 * category tag, plus the roster object that draws with them. Each builder creates a small object
 * tree under a given parent, adds the component that drives it and hands that component pointers
 * to the renderers and texts it will change later. The builders only lay out and wire, so names,
 * amounts and portraits are left unset here. The same three functions go into the scene's template
 * table and straight onto the roster.
 */
#include "game/scene/SchoolArea.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/Collider2D.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/SpriteLoader.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"
#include "game/camera/PlayerInterection.h"
#include "game/content/values/SceneValues.h"
#include "game/interface/Style.h"
#include "game/scene/Art.h"
#include "game/staff/GradeTag.h"
#include "game/staff/TeacherManager.h"
#include "game/staff/TeacherProfile.h"
#include "game/staff/model/SchoolGrowth.h"

namespace game {

using namespace engine;

namespace {

// The category colours of tags and portrait rings; the principal's ring is gold.
constexpr Color kElementary = style::elementaryColor;
constexpr Color kJunior = style::juniorColor;
constexpr Color kSenior = style::seniorColor;
constexpr Color kGold = style::cashColor;
constexpr Color kPositive = style::positiveColor;
constexpr Color kNegative = style::negativeColor;

// Adds a child that draws one sprite at a drawn size in world units. The sprite may be null when
// the picture comes later, as for the figure's Icon. The returned renderer lives on the new child,
// which callers reach again through Owner().
SpriteRenderer& Sprite(SceneObject& parent, const char* name, SpriteRef sprite, Vec2 at, Vec2 size,
                       int order, Color tint = Color::White()) {
    SceneObject* o = parent.CreateChild(name);
    o->SetLocalPosition(at);
    auto& r = o->AddComponent<SpriteRenderer>();
    r.sprite = std::move(sprite);
    r.drawSize = size;
    r.color = tint;
    r.SetSortingOrder(order);
    return r;
}

WorldText& Label(SceneObject& parent, const char* name, Vec2 at, Vec2 size, float fontSize,
                 FontWeight weight, Color color, int order) {
    SceneObject* o = parent.CreateChild(name);
    o->SetLocalPosition(at);
    auto& t = o->AddComponent<WorldText>();
    t.size = size;
    t.fontSize = fontSize;
    t.weight = weight;
    t.color = color;
    t.SetSortingOrder(order);
    return t;
}

// Makes the three faces of one mood: "happy" loads art/emoji/happy_1.svg to happy_3.svg into
// children happy1 to happy3. They share one spot at the portrait's upper right, so they start
// hidden and two active at once would overlap.
std::vector<SceneObject*> EmojiList(SceneObject& parent, const char* kind) {
    std::vector<SceneObject*> list;
    for (int i = 1; i <= 3; ++i) {
        const std::string file = std::string("art/emoji/") + kind + "_" + std::to_string(i) + ".svg";
        auto& e = Sprite(parent, (std::string(kind) + std::to_string(i)).c_str(), LoadSprite(file), {0.55f, 0.85f},
                         {0.8f, 0.8f}, 6);
        e.Owner().SetActive(false);
        list.push_back(&e.Owner());
    }
    return list;
}

// A teacher figure, about 2.4 units wide: a round portrait in a ring of the category's
// colour, the age badge at its lower left, the name and job title, the earnings.
SceneObject* BuildFigure(SceneObject& parent) {
    // Sorting orders within a figure, back to front: shadow 0, ring and plate 1, portrait 2, badge
    // rim and fixed texts 3, badge fill 4, age and star 5, emojis 6, floating amounts 7. A new
    // part has to fit into this scale.
    SceneObject* root = parent.CreateChild("Teacher");
    auto& figure = root->AddComponent<TeacherProfile>();
    const SpriteRef disc = LoadSprite("art/ui/disc.svg");
    Sprite(*root, "Shadow", LoadSprite("art/ui/shadow.svg"), {0.06f, -0.72f}, {1.7f, 0.55f}, 0, Color(1, 1, 1, 0.9f));
    // The ring is a full disc behind the portrait, not an outline: a 1.3 wide icon over the 1.5
    // disc leaves 0.1 showing on each side. Changing either size changes the ring's thickness.
    figure.ringRenderer = &Sprite(*root, "Ring", disc, {0, 0}, {1.5f, 1.5f}, 1, kGold);
    figure.iconRenderer = &Sprite(*root, "Icon", nullptr, {0, 0}, {1.3f, 1.3f}, 2);
    // The colours are given by position alone, so the order elementary, junior, senior has to
    // stay.
    figure.categoryRingColors = {kElementary, kJunior, kSenior};
    figure.principalRingColor = kGold;

    SceneObject* badge = root->CreateChild("AgeBadge");
    badge->SetLocalPosition({-0.6f, -0.5f});
    Sprite(*badge, "Rim", disc, {0, 0}, {0.56f, 0.56f}, 3, Color::White());
    Sprite(*badge, "Fill", disc, {0, 0}, {0.48f, 0.48f}, 4, style::accentColor);
    figure.ageText = &Label(*badge, "Age", {0, 0}, {0.5f, 0.4f}, 0.24f, FontWeight::Black, Color::White(), 5);

    figure.sectionHeadBadge = &Sprite(*root, "SectionHeadBadge", LoadSprite("art/ui/star.svg"), {0.58f, 0.56f},
                                      {0.52f, 0.52f}, 5).Owner();
    figure.sectionHeadBadge->SetActive(false);

    // A soft plate behind the texts keeps them readable over the lawn and its paths.
    SceneObject* plate = root->CreateChild("Plate");
    // Centred at -1.28 and 0.98 tall, the plate runs from -0.79 to -1.77, which takes in the name
    // (-0.8 to -1.4) and the earnings (-1.45 to -1.75). Moving a text means checking these bounds.
    plate->SetLocalPosition({0, -1.28f});
    auto& plateRenderer = plate->AddComponent<SpriteRenderer>();
    plateRenderer.sprite = art::Panel();
    plateRenderer.drawSize = Vec2{2.7f, 0.98f};
    plateRenderer.color = Color(1, 1, 1, 0.88f);
    plateRenderer.SetSortingOrder(1);

    figure.nameText = &Label(*root, "Name", {0, -1.1f}, {2.64f, 0.6f}, 0.19f, FontWeight::Bold, style::textColor, 3);
    figure.nameText->lineSpacing = 1.05f;
    figure.earningText = &Label(*root, "Earning", {0, -1.6f}, {2.4f, 0.3f}, 0.24f, FontWeight::Black, kPositive, 3);
    figure.floatingText = &Label(*root, "Floating", {0, -1.6f}, {2.4f, 0.3f}, 0.26f, FontWeight::Black, kPositive, 7);
    // Unseen until it first rises; it would otherwise sit on the earnings.
    figure.floatingText->color.a = 0;
    // Shares its spot with the earnings and the other floating text, but is hidden by switching
    // off its object instead of by alpha, so showing it takes SetActive.
    figure.floatingSalaryText =
        &Label(*root, "FloatingSalary", {0, -1.6f}, {2.4f, 0.3f}, 0.26f, FontWeight::Black, kNegative, 7);
    figure.floatingSalaryText->Owner().SetActive(false);
    figure.positiveColor = kPositive;
    figure.negativeColor = kNegative;

    figure.happyEmojiList = EmojiList(*root, "happy");
    figure.nutralEmojiList = EmojiList(*root, "neutral");
    figure.sadEmojiList = EmojiList(*root, "sad");

    SceneObject* tap = root->CreateChild("TapArea");
    // The collider sits on a tagged child, so a tap lands on TapArea and the figure itself is that
    // object's parent.
    tap->SetTag(PlayerInterection::kTapAreaTag);
    auto& box = tap->AddComponent<BoxCollider2D>();
    // With the offset below, the box reaches from 0.9 above the portrait's centre to 1.7 below it,
    // so the texts can be tapped as well as the portrait.
    box.size = {2.4f, 2.6f};
    box.offset = {0, -0.4f};
    return root;
}

// A label on a world-space canvas (one world unit is 100 canvas units) over a frame.
struct TagParts {
    SceneObject* root;
    Image* frame;
    Text* text;
};

// Nests root, Canvas, Frame and Label. Sizes are in canvas units: the category tag's 400 by 100
// frame comes out 4 by 1 in the world. Callers add their own component to the root, outside the
// canvas.
TagParts BuildTag(SceneObject& parent, const char* name, SpriteRef frameSprite, Vec2 size, Color frameColor,
                  float fontSize, FontWeight weight, Color textColor) {
    SceneObject* root = parent.CreateChild(name);
    SceneObject* canvasObject = root->CreateChild("Canvas");
    canvasObject->AddComponent<Canvas>().SetWorldSpace(0.01f);
    Image& frame = CreateImage(*canvasObject, "Frame", frameColor, std::move(frameSprite));
    frame.SetType(ImageType::Sliced);
    RectTransform::Of(frame.Owner()).Place({0.5f, 0.5f}, size);
    Text& text = CreateText(frame.Owner(), "Label", "", fontSize);
    text.SetWeight(weight);
    text.SetColor(textColor);
    text.SetAlignment(HAlign::Center, VAlign::Middle);
    RectTransform::Of(text.Owner()).Stretch(16, 0, 16, 0);
    return {root, &frame, &text};
}

SceneObject* BuildGradeTag(SceneObject& parent) {
    // The frame is the thin border; the white label fills it but for the border's width.
    TagParts parts = BuildTag(parent, "GradeTag", art::Pill(), {GradeTag::kGradeWidth, 64},
                              style::lineColor, 28, FontWeight::Bold, style::textColor);
    Image& fill = CreateImage(parts.frame->Owner(), "Fill", Color::White(), art::Pill());
    fill.SetType(ImageType::Sliced);
    // Siblings draw in order, and the fill is created after the label. Without this move it would
    // cover the text.
    fill.Owner().SetAsFirstSibling();
    RectTransform::Of(fill.Owner()).Stretch(3, 3, 3, 3);
    auto& tag = parts.root->AddComponent<GradeTag>();
    tag.gradeTagText = parts.text;
    tag.rectPos = &RectTransform::Of(parts.frame->Owner());
    // Confetti hangs on the root, not on the canvas, and its order 20 puts it in front of a
    // figure's parts, which end at 7.
    auto& confetti = parts.root->CreateChild("Confetti")->AddComponent<ParticleEffect>();
    confetti.SetSortingOrder(20);
    tag.confeti = &confetti;
    return parts.root;
}

SceneObject* BuildSchoolTag(SceneObject& parent) {
    TagParts parts =
        BuildTag(parent, "SchoolTag", art::Pill(), {400, 100}, kElementary, 46, FontWeight::Black, Color::White());
    auto& tag = parts.root->AddComponent<SchoolTag>();
    tag.schoolTagText = parts.text;
    tag.frame = parts.frame;
    // Colours are looked up by category name here, so the keys come from the shared name constants
    // instead of literals.
    tag.categoryColors = {{std::string(kElementaryName), kElementary},
                          {std::string(kJuniorName), kJunior},
                          {std::string(kSeniorName), kSenior}};
    return parts.root;
}

}  // namespace

// The table names match the roster's field names set in BuildSchoolArea. A template that is
// swapped for another has to change in both places.
std::vector<SceneTemplate> SchoolTemplates() {
    return {{"characterTemplate", BuildFigure}, {"gradeTemplate", BuildGradeTag}, {"schoolTemplate", BuildSchoolTag}};
}

// Creates the School object with the roster on it, copies in its values, then gives it the
// templates and two parents to build under.
TeacherManager& BuildSchoolArea(SceneObject& gameArea, const SceneValues& values) {
    SceneObject* school = gameArea.CreateChild("School");
    auto& roster = school->AddComponent<TeacherManager>();
    roster.SetValues(values.teacherManager);
    roster.characterTemplate = BuildFigure;
    roster.gradeTemplate = BuildGradeTag;
    roster.schoolTemplate = BuildSchoolTag;
    roster.connectionParent = school->CreateChild("Connections");
    // The principal stands in front of the school building at the top of the grounds.
    SceneObject* chart = school->CreateChild("Hierarchy");
    // Only the chart is moved up. Connections keeps the school's own origin, so a point at y 0
    // under Hierarchy is at y 26.5 as seen from Connections, and lines between figures must allow
    // for that.
    chart->SetLocalPosition({0, 26.5f});
    roster.objectParent = chart;
    return roster;
}

}  // namespace game
