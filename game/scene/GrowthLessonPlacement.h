#pragma once
namespace game {
class TutorialManager;

// Keeps the section-head and campus lessons' masks over what they uncover, where it
// stands on the screen: the first slot of the section-head area, its add button and the
// picker's list; the cafeteria with its panel wherever the camera shows it, and the open
// builder popup's strips. The two lessons' hints and arrows are drawn above the masks, so
// they stay bright and pressable.
void PlaceGrowthLessons(TutorialManager& lessons);
}  // namespace game
