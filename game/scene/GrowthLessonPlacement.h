#pragma once
namespace game {
class TutorialManager;

// Keeps the section-head and campus lessons' masks over what they uncover, where it
// stands on the screen: the first slot of the section-head area, its add button and the
// picker's list; the cafeteria with its panel wherever the camera shows it, the open
// builder popup's strips and the playground of the last box. The builders' hint goes
// under their popup.
void PlaceGrowthLessons(TutorialManager& lessons);
}  // namespace game
