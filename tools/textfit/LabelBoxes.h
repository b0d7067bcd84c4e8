#pragma once
// The labels that show authored texts, as the scene builds them: each box's size in
// canvas units, its font and how many lines it holds.
#include <string>

#include "engine/core/DrawList.h"

namespace engine {
class Text;
class WorldText;
}

namespace tools {

struct LabelBox {
    std::string name;  // "the question label of the life-event popup"
    float width = 0, height = 0;  // canvas units
    float fontSize = 0;           // canvas units
    engine::FontWeight weight = engine::FontWeight::Regular;
    float lineSpacing = 1;
    bool wrap = true;
};

LabelBox BoxOf(const engine::Text& label, std::string name);
// A label in the world, measured at `unitsPerWorldUnit` canvas units per world unit.
LabelBox BoxOf(const engine::WorldText& label, std::string name, float unitsPerWorldUnit);

// Every label the checker measures authored texts against.
struct ShownLabels {
    // School events: the life-event popup and its answer strips, the outcome popup.
    LabelBox eventTitle, question, answer, nameLine, outcomeTitle, outcomeNameLine, result;
    // Hire steps show the candidate's name alone; candidates' names in their strips.
    LabelBox candidateName, builderName;
    // The profile popup.
    LabelBox description, profileJobTitle, profileName;
    // Building events: the event popup (titled with the building's name), its answer
    // strips, the outcome popup (titled with the event's title).
    LabelBox buildingEventTitle, buildingQuestion, buildingAnswer, buildingOutcomeTitle, buildingResult;
    // The builder popup and the head popups.
    LabelBox builderPopupTitle, builderQuestion, headPopupTitle, headJobTitle, headsBuildingName;
    // The alert that announces a building the school can afford.
    LabelBox alertMessage;
    // A building's panels on the map (locked, under construction, staffed).
    LabelBox buildingLockedTitle, buildingTimerTitle, buildingPanelTitle;
    // A section-head slot shows its head's job title.
    LabelBox sectionHeadJobTitle;
    // The teacher figure in the chart: the name over the job title.
    LabelBox figureName;
};

// Builds each popup template of the scene in a headless runtime and reads its labels.
ShownLabels ReadShownLabels();

}  // namespace tools
