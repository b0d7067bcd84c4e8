/*
 * Checks that texts are measured against the labels that show them. TextMeasure lays a text out in
 * a LabelBox and returns a TextFit with its lines, the lines the box holds and the characters that
 * fit. The later tests use the game's own labels from ReadShownLabels, first directly and then
 * through CheckTextsFit on a small catalogue.
 */
#include <gtest/gtest.h>

#include "tools/textfit/FitChecks.h"

using namespace tools;

namespace {

TEST(TextFitTest, TextsAreLaidOutInTheirBoxWithTheGamesFont) {
    TextMeasure measure;
    ASSERT_EQ(measure.Error(), "");
    const LabelBox box{"a box", 400, 100, 40, engine::FontWeight::Regular, 1, true};
    TextFit fit = measure.Fit(box, "A short text");
    EXPECT_TRUE(fit.fits);
    EXPECT_EQ(fit.maxLines, 2);
    std::string words;
    // Twelve times 11 characters make 132, so a count between 10 and 60 shows that only part fits
    // without depending on exact glyph widths.
    for (int i = 0; i < 12; ++i) words += "many words ";
    fit = measure.Fit(box, words);
    EXPECT_FALSE(fit.fits);
    EXPECT_GT(fit.lines, 2);
    EXPECT_GT(fit.fittingCharacters, 10u);
    EXPECT_LT(fit.fittingCharacters, 60u);
    // The three escaped bytes are the UTF-8 form of U+2603, reported as a glyph the font lacks.
    EXPECT_EQ(measure.Fit(box, "Well \xE2\x98\x83").missingGlyph, "U+2603");
    // A label that does not wrap fits only what its width holds.
    const LabelBox line{"a line", 200, 60, 40, engine::FontWeight::Bold, 1, false};
    EXPECT_TRUE(measure.Fit(line, "Short").fits);
    EXPECT_FALSE(measure.Fit(line, "Far too long for this line").fits);
}

TEST(TextFitTest, TheStripsHoldTheTwoLinesTheWritersAreToldOf) {
    TextMeasure measure;
    const ShownLabels labels = ReadShownLabels();
    EXPECT_EQ(measure.Fit(labels.answer, "Yes").maxLines, 2);
    // An answer of the format's longest, in ordinary words, fits its strip.
    EXPECT_TRUE(measure.Fit(labels.answer, "Ask the families to share the cost of the new books and the repairs too").fits);
}

TEST(TextFitTest, ATextTooLongForItsLabelIsReportedWithWhatFits) {
    ContentSet set;
    set.dir = "assets";
    set.hasCatalogue = true;
    auto kind = std::make_shared<game::SubjectStatsNQnAData>();
    kind->teacher = game::Teacher::MathTeacher;
    kind->jobTitle = "Math Teacher";
    auto q = std::make_shared<game::QnA>();
    q->qnaSequenceNo = 9;
    q->title = "Fine";
    for (int i = 0; i < 40; ++i) q->question += "Wide words ";
    // Drops the trailing blank: 40 times 11 is 440, less one gives the 439 characters the message
    // must name.
    q->question.pop_back();
    kind->QnAList = {q};
    set.catalogue.ElementarySchool = {kind};
    TextMeasure measure;
    std::vector<Problem> problems;
    CheckTextsFit(set, ReadShownLabels(), measure, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].record, "ElementarySchool[0] MathTeacher, QnAList[0] #9");
    EXPECT_NE(problems[0].message.find("question does not fit the life-event popup's question: it takes"),
              std::string::npos)
        << problems[0].message;
    EXPECT_NE(problems[0].message.find("of its 439 characters fit"), std::string::npos) << problems[0].message;
}

}  // namespace
