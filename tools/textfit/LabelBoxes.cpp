/*
 * Finds out how large the game's text labels really are by building the popups, the campus and a
 * section area without a window and reading the finished objects. ReadShownLabels starts the
 * services and a headless app, instantiates the templates under one holder object and copies every
 * label's size, font and spacing into a LabelBox through BoxOf. Because the boxes hold plain
 * values, the result stays usable after the scene is gone. Built and Label stop with an exception
 * when a template lacks an expected part, so a changed popup shows up here and not as a wrong
 * measurement.
 */
#include "tools/textfit/LabelBoxes.h"

#include <stdexcept>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/WorldText.h"
#include "game/calendar/EventMsgHolder.h"
#include "game/calendar/TeacherHire.h"
#include "game/calendar/TeacherLifeEventPopup.h"
#include "game/calendar/TeacherQnARewardPopup.h"
#include "game/campus/BuilderHirePopup.h"
#include "game/campus/MapAnswerHolder.h"
#include "game/campus/MapBuildingUpgradePatch.h"
#include "game/campus/MapQnAPopup.h"
#include "game/campus/MapQnARewards.h"
#include "game/campus/MapTeacherSelectionPopup.h"
#include "game/campus/TeacherSelectOnMapPopup.h"
#include "game/campus/BuildingHandler.h"
#include "game/campus/MapManager.h"
#include "game/content/values/SceneValues.h"
#include "game/interface/MessagePopup.h"
#include "game/interface/panels/TeacherProfilePopup.h"
#include "game/scene/CampusMap.h"
#include "game/scene/SceneTemplates.h"
#include "game/scene/SectionArea.h"
#include "game/sections/SectionHead.h"
#include "game/staff/TeacherProfile.h"
#include "game/scene/CampusPopups.h"
#include "game/scene/LifeEventTemplates.h"
#include "game/scene/MessagePopupTemplate.h"
#include "game/scene/MapQnATemplates.h"
#include "game/scene/ProfilePopupTemplate.h"

namespace tools {

// Size comes from the label's RectTransform, while font, spacing and wrapping come from the text
// itself. The const_cast is there because the transform lookup takes a non-const object; the label
// is only read.
LabelBox BoxOf(const engine::Text& label, std::string name) {
    LabelBox box;
    box.name = std::move(name);
    const engine::Vec2 size = engine::RectTransform::Of(const_cast<engine::SceneObject&>(label.Owner())).Size();
    box.width = size.x;
    box.height = size.y;
    box.fontSize = label.FontSize();
    box.weight = label.Weight();
    box.lineSpacing = label.LineSpacing();
    box.wrap = label.Wrap();
    return box;
}

// Lengths and the font size are scaled together, so the proportions of text to box stay the same.
// At 200 units per world unit, a label 1.5 wide with a font of 0.2 becomes a box 300 wide with a
// font of 40. The line spacing is a factor on the font's own line height and must not be scaled.
LabelBox BoxOf(const engine::WorldText& label, std::string name, float unitsPerWorldUnit) {
    LabelBox box;
    box.name = std::move(name);
    box.width = label.size.x * unitsPerWorldUnit;
    box.height = label.size.y * unitsPerWorldUnit;
    box.fontSize = label.fontSize * unitsPerWorldUnit;
    box.weight = label.weight;
    box.lineSpacing = label.lineSpacing;
    box.wrap = label.wrap;
    return box;
}

namespace {

// Instantiates a template under the holder and returns the component C found in it. A template
// that yields no object and one without the component end in the same exception. The reference
// points into the scene, so it may be used only while the app in ReadShownLabels lives.
template <class C>
C& Built(engine::Runtime& runtime, engine::SceneObject& holder, const engine::Template& build) {
    engine::SceneObject* object = runtime.Instantiate(build, &holder);
    C* c = object ? object->GetComponentInChildren<C>(true) : nullptr;
    if (!c) throw std::logic_error("a popup template without its component");
    return *c;
}

// Turns a popup's label pointer into a reference, so a label the template never connected raises
// an error instead of being dereferenced as null.
const engine::Text& Label(engine::Text* text) {
    if (!text) throw std::logic_error("a popup template without its label");
    return *text;
}

}  // namespace

ShownLabels ReadShownLabels() {
    // Parts built alone miss references to the rest of the scene: their complaints are
    // not the content's.
    struct Quiet {
        // The destructor switches logging back on even when a template throws. As `quiet` is
        // declared first it is destroyed last, so messages from tearing down the app and the
        // services are silenced too. It does not remember the earlier setting: stderr logging is
        // on afterwards in any case.
        Quiet() { engine::Log::SetStderrEnabled(false); }
        ~Quiet() { engine::Log::SetStderrEnabled(true); }
    } quiet;
    // Declared before the app so that the services outlive it: locals are destroyed in reverse
    // order.
    engine::ScopedServices services;
    engine::HeadlessApp app;
    engine::Runtime& runtime = app.GetRuntime();
    // Parent of everything built below, which also lets the section-head slot be found by
    // searching from here.
    engine::SceneObject& holder = *runtime.CreateObject("Templates");
    ShownLabels l;
    using namespace game;

    // The popup is kept by reference because several of its labels are read; parts with a single
    // label are built and read in one expression.
    auto& event = Built<TeacherLifeEventPopup>(runtime, holder, BuildLifeEventPopup);
    l.eventTitle = BoxOf(Label(event.titleText), "the life-event popup's title");
    l.question = BoxOf(Label(event.QuestionText), "the life-event popup's question");
    l.nameLine = BoxOf(Label(event.playerName), "the life-event popup's name line");
    l.answer = BoxOf(Label(Built<EventMsgHolder>(runtime, holder, BuildAnswerStrip).messageText), "an answer strip");
    l.candidateName = BoxOf(Label(Built<TeacherHire>(runtime, holder, BuildCandidateStrip).nameText),
                            "a candidate strip's name");
    auto& outcome = Built<TeacherQnARewardPopup>(runtime, holder, BuildRewardPopup);
    l.outcomeTitle = BoxOf(Label(outcome.titleText), "the outcome popup's title");
    l.outcomeNameLine = BoxOf(Label(outcome.playerName), "the outcome popup's name line");
    l.result = BoxOf(Label(outcome.ansDiscriptionText), "the outcome popup's text");

    auto& profile = Built<TeacherProfilePopup>(runtime, holder, BuildProfilePopup);
    l.description = BoxOf(Label(profile.discriptionText), "the profile popup's description");
    l.profileJobTitle = BoxOf(Label(profile.jobText), "the profile popup's job title");
    l.profileName = BoxOf(Label(profile.nameText), "the profile popup's name");

    auto& mapEvent = Built<MapQnAPopup>(runtime, holder, BuildMapQnAPopup);
    l.buildingEventTitle = BoxOf(Label(mapEvent.titleText), "the building-event popup's title");
    l.buildingQuestion = BoxOf(Label(mapEvent.QuestionText), "the building-event popup's question");
    l.buildingAnswer = BoxOf(Label(Built<MapAnswerHolder>(runtime, holder, BuildMapAnswerStrip).messageText),
                             "a building-event answer strip");
    auto& mapOutcome = Built<MapQnARewards>(runtime, holder, BuildMapQnARewards);
    l.buildingOutcomeTitle = BoxOf(Label(mapOutcome.titleText), "the building outcome popup's title");
    l.buildingResult = BoxOf(Label(mapOutcome.ansDiscriptionText), "the building outcome popup's text");

    auto& builder = Built<BuilderHirePopup>(runtime, holder, BuildBuilderHirePopup);
    l.builderPopupTitle = BoxOf(Label(builder.titleText), "the builder popup's title");
    l.builderQuestion = BoxOf(Label(builder.QuestionText), "the builder popup's question");
    // The strip's template is taken from the popup built just above, so the popup has to exist
    // first. The head slot below gets its template from its popup in the same way.
    l.builderName = BoxOf(Label(Built<BuilderHire>(runtime, holder, builder.hireBuilderTemplate).nameText),
                          "a builder strip's name");
    l.headPopupTitle = BoxOf(Label(Built<TeacherSelectOnMapPopup>(runtime, holder, BuildTeacherSelectOnMapPopup).titleText),
                             "the head candidates popup's title");
    auto& heads = Built<MapTeacherSelectionPopup>(runtime, holder, BuildMapTeacherSelectionPopup);
    l.headJobTitle = BoxOf(Label(Built<MapBuildingUpgradePatch>(runtime, holder, heads.buildingTeachrAddTemplate).jobTitleText),
                           "a building head slot's job title");
    l.headsBuildingName = BoxOf(Label(heads.buildingNameTitle), "the building heads popup's title");

    l.alertMessage = BoxOf(Label(Built<MessagePopup>(runtime, holder, BuildMessagePopup).messageText), "the alert's message");

    // The panels are alike for every building and every section.
    const SceneValues values;
    // Default scene values are enough, as only the size and style of the labels are read, not the
    // texts in them. The authored content therefore has no influence on the boxes.
    const CampusMap campus = BuildCampusMap(holder, values);
    if (!campus.manager || campus.manager->buildingLists.empty()) throw std::logic_error("a campus without buildings");
    // The first building stands for all of them, so the list must not be empty; the test above
    // guards this call to front().
    const BuildingHandler& building = *campus.manager->buildingLists.front();
    l.buildingLockedTitle = BoxOf(Label(building.lockedTitleName), "a building's locked panel");
    l.buildingTimerTitle = BoxOf(Label(building.buildTimerTitle), "a building's construction panel");
    l.buildingPanelTitle = BoxOf(Label(building.buildingTitleName), "a building's panel");
    BuildSectionArea(holder, values);
    // BuildSectionArea's result is not used here, so the slot is looked up from the holder, under
    // which the area was just built. The first slot found serves for every section.
    const auto* slot = holder.GetComponentInChildren<SectionHead>(true);
    if (!slot) throw std::logic_error("a section area without slots");
    l.sectionHeadJobTitle = BoxOf(Label(slot->unlockedSectionTitleText), "a section-head slot's title");

    for (const auto& t : SceneTemplates())
        if (t.name == "characterTemplate") {
            // The figure's name is a label in the world, not on the canvas, so it is tested
            // directly and goes through the other BoxOf with a zoom factor.
            const auto& figure = Built<TeacherProfile>(runtime, holder, t.build);
            if (!figure.nameText) throw std::logic_error("a teacher figure without its name");
            // The chart's figures are seen at about this zoom: measured large enough that
            // whole-pixel font sizes do not decide.
            l.figureName = BoxOf(*figure.nameText, "the teacher figure's name and title", 200);
        }
    // Only copied numbers and names leave this function; the app and every object built in it are
    // destroyed on return.
    return l;
}

}  // namespace tools
