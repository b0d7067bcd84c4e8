#pragma once
// Every authored text the game shows, laid out in the label that shows it.
#include <vector>

#include "tools/textfit/LabelBoxes.h"
#include "tools/textfit/TextMeasure.h"
#include "tools/validate/ContentSet.h"

namespace tools {

// A text too long for its label, or with a character the font cannot draw, is a problem
// naming the label, the lines it takes and how much of it fits.
void CheckTextsFit(const ContentSet& set, const ShownLabels& labels, TextMeasure& measure,
                   std::vector<Problem>& problems);

}  // namespace tools
