/*
 * Walks the loaded content, pairs authored texts with the labels that display them and turns every
 * bad measurement into a Problem. CheckTextsFit builds one FitChecker for a single run. That run
 * first finds the widest person's name, then visits the catalogue, people, campus and building
 * events, skipping a part whose flag on the set is off. The walks all end in Check, which asks the
 * TextMeasure for a verdict and words the report. Problems are appended to the caller's list after
 * those already there, and the content is only read.
 */
#include "tools/textfit/FitChecks.h"

#include "game/content/BuildingType.h"
#include "tools/validate/Checks.h"

namespace tools {

namespace {

using game::Teacher;

// Holds references to all four inputs and copies none of them, so they must outlive the object.
// Its only state of its own is widestName_, which WidestName fills and Catalogue reads.
class FitChecker {
public:
    FitChecker(const ContentSet& set, const ShownLabels& labels, TextMeasure& measure, std::vector<Problem>& problems)
        : set_(set), l_(labels), measure_(measure), problems_(problems) {}

    void Run() {
        // Without usable fonts no text can be judged, so one problem stands for the whole check
        // instead of one for each text. As the caller fails on a non-empty list, skipped measuring
        // cannot pass for success.
        if (!measure_.Error().empty()) {
            problems_.push_back({set_.dir, "", "texts not measured: " + measure_.Error()});
            return;
        }
        // Has to come before Catalogue, which joins this name to the job titles. Run later, those
        // lines would be measured with an empty name and come out too short.
        WidestName();
        if (set_.hasCatalogue) Catalogue();
        if (set_.hasPeople) People();
        if (set_.hasScene) Campus();
        if (set_.hasBuildingEvents) BuildingEvents();
    }

private:
    // Measures one text in one label and adds up to two problems, since a missing glyph and a bad
    // fit are reported independently. `file` and `record` tell the writer where the text stands,
    // `what` names the field. An empty text is accepted without a word: whether a field may be
    // empty is not decided here.
    void Check(const std::string& file, const std::string& record, const std::string& what, const LabelBox& box,
               std::string_view text) {
        if (text.empty()) return;
        const TextFit fit = measure_.Fit(box, text);
        if (!fit.missingGlyph.empty())
            problems_.push_back({file, record, what + " holds " + fit.missingGlyph + ", which the game's font cannot draw"});
        if (fit.fits) return;
        const std::size_t all = CharacterCount(text);
        // A question of 240 characters that needs 7 lines in a box for 5 reads: "question does not
        // fit the life-event popup's question: it takes 7 lines where the label holds 5; the first
        // 180 of its 240 characters fit". When the line count is within the limit, the failure can
        // only come from the width of an unwrapped line, hence the extra words in brackets.
        problems_.push_back(
            {file, record,
             what + " does not fit " + box.name + ": it takes " + std::to_string(fit.lines) + " line" +
                 (fit.lines == 1 ? "" : "s") + " where the label holds " + std::to_string(fit.maxLines) +
                 (fit.lines <= fit.maxLines ? " (a line is too wide)" : "") + "; the first " +
                 std::to_string(fit.fittingCharacters) + " of its " + std::to_string(all) + " characters fit"});
    }

    // The name line shows a random person's name before the job title: the widest name
    // of the people list is the one that must fit.
    void WidestName() {
        // Starts below zero so that the first name is taken even if it measures 0. On a tie the
        // earlier name stays, and with no named person at all widestName_ remains empty.
        float widest = -1;
        for (const auto& p : set_.people.characterDetails)
            if (p && p->name) {
                // Width is compared in the life-event name line's font only; the winner is then
                // reused for the outcome popup and the teacher figure.
                const float w = measure_.Width(l_.nameLine, *p->name);
                if (w > widest) {
                    widest = w;
                    widestName_ = *p->name;
                }
            }
    }

    // Goes through every kind list of the catalogue, checking a record's own texts first, then its
    // regular events, then its hire steps.
    void Catalogue() {
        const std::string file = set_.CataloguePath();
        for (const auto& list : KindLists(set_.catalogue))
            for (std::size_t i = 0; i < list.list->size(); ++i) {
                const auto& rec = (*list.list)[i];
                // An empty slot is skipped but still counted, so the index in a report matches the
                // position in the list.
                if (!rec) continue;
                const std::string where = RecordPlace(list, i);
                // The principal's records are left out of the labels that pair a job title with a
                // person's name, here and below, and of the section-head slot. Their profile texts
                // and events are checked like the others.
                if (rec->teacher != Teacher::principal) {
                    Check(file, where, "the name line with the job title", l_.nameLine, widestName_ + " - " + rec->jobTitle);
                    Check(file, where, "the name line with the job title", l_.outcomeNameLine,
                          widestName_ + " - " + rec->jobTitle);
                }
                Check(file, where, "jobTitle", l_.profileJobTitle, rec->jobTitle);
                if (rec->teacher != Teacher::principal) {
                    Check(file, where, "jobTitle", l_.sectionHeadJobTitle, rec->jobTitle);
                    // The figure shows both on one label, so they are joined by a line break and
                    // need at least two lines there.
                    Check(file, where, "the name and job title", l_.figureName, widestName_ + "\n" + rec->jobTitle);
                }
                Check(file, where, "decriptions", l_.description, rec->decriptions);
                for (std::size_t e = 0; e < rec->QnAList.size(); ++e)
                    if (rec->QnAList[e])
                        Event(*rec->QnAList[e], ShapeOf(*rec, e),
                              where + ", QnAList[" + std::to_string(e) + "] #" +
                                  std::to_string(rec->QnAList[e]->qnaSequenceNo));
                // A hire step's place in the list decides its shape: entry 0 is the question, 1
                // the follow-up, 2 the final step. The loop stops at three entries because the
                // chain has no shape for a fourth.
                const EventShape chain[] = {EventShape::HireQuestion, EventShape::FollowUpHireStep,
                                            EventShape::FinalHireStep};
                for (std::size_t e = 0; e < rec->HireQnAList.size() && e < 3; ++e)
                    if (rec->HireQnAList[e])
                        Event(*rec->HireQnAList[e], chain[e], where + ", HireQnAList[" + std::to_string(e) + "]");
            }
    }

    // Checks one event against the school-event popups, with `shape` deciding which of its texts
    // reach the screen. A HireQuestion has only its title and question measured, while a Regular
    // event adds its answers, the title on the outcome popup and the result texts.
    void Event(const game::QnA& q, EventShape shape, const std::string& at) {
        const std::string file = set_.CataloguePath();
        Check(file, at, "title", l_.eventTitle, q.title);
        // Shapes not named here open no outcome popup as far as this check goes, so their result
        // texts are not measured.
        const bool outcomeShown = shape == EventShape::Regular || shape == EventShape::FollowUpHireStep ||
                                  shape == EventShape::FinalHireStep;
        if (outcomeShown) Check(file, at, "title", l_.outcomeTitle, q.title);
        Check(file, at, "question", l_.question, q.question);
        // A hire question's answers are read for their numbers, never shown.
        if (shape != EventShape::HireQuestion)
            for (std::size_t a = 0; a < q.answers.size(); ++a)
                Check(file, at, "answer " + std::to_string(a), l_.answer, q.answers[a]);
        if (outcomeShown)
            for (std::size_t r = 0; r < q.resultsNrewards.size(); ++r)
                if (q.resultsNrewards[r])
                    Check(file, at, "outcome " + std::to_string(r) + " result", l_.result, q.resultsNrewards[r]->result);
    }

    void People() {
        const std::string file = set_.PeoplePath();
        for (std::size_t i = 0; i < set_.people.characterDetails.size(); ++i) {
            const auto& p = set_.people.characterDetails[i];
            // People without a name have nothing to measure, and the report below dereferences the
            // name.
            if (!p || !p->name) continue;
            const std::string at = "characterDetails[" + std::to_string(i) + "] " + *p->name;
            Check(file, at, "name", l_.candidateName, *p->name);
            Check(file, at, "name", l_.builderName, *p->name);
            Check(file, at, "name", l_.profileName, *p->name);
        }
    }

    // One building name is shown in six labels of different sizes, so a single long name can give
    // six problems, each naming another label. Passing in one of them says nothing about the rest.
    void Campus() {
        const std::string file = set_.ScenePath();
        for (const auto& r : set_.scene.mapManager.buildingDatas) {
            if (!r) continue;
            const std::string at = "mapManager.buildingDatas " + game::BuildingTypeName(r->buildingType);
            Check(file, at, "buildingName", l_.buildingEventTitle, r->buildingName);
            Check(file, at, "buildingName", l_.builderPopupTitle, r->buildingName);
            Check(file, at, "buildingName", l_.headsBuildingName, r->buildingName);
            Check(file, at, "buildingName", l_.buildingLockedTitle, r->buildingName);
            Check(file, at, "buildingName", l_.buildingTimerTitle, r->buildingName);
            Check(file, at, "buildingName", l_.buildingPanelTitle, r->buildingName);
            Check(file, at, "builderQuestion", l_.builderQuestion, r->builderQuestion);
            Check(file, at, "builderTitle", l_.headPopupTitle, r->builderTitle);
        }
        for (const auto& b : set_.scene.mapManager.buildings)
            Check(file, "mapManager.buildings " + game::BuildingTypeName(b.buildingType), "unlockMessage",
                  l_.alertMessage, b.unlockMessage);
        for (const auto& t : set_.scene.mapManager.buildingManager)
            if (t && t->subjectStatdnQnAData)
                Check(file, "mapManager.buildingManager " + game::BuildingTypeName(t->buildingHead), "jobTitle",
                      l_.headJobTitle, t->subjectStatdnQnAData->jobTitle);
    }

    void BuildingEvents() {
        const std::string file = set_.BuildingEventsPath();
        const auto& lists = set_.buildingEvents.buildingQnAList;
        for (std::size_t l = 0; l < lists.size(); ++l) {
            if (!lists[l]) continue;
            for (std::size_t i = 0; i < lists[l]->QnAList.size(); ++i) {
                const auto& q = lists[l]->QnAList[i];
                if (!q) continue;
                const std::string at = "buildingQnAList[" + std::to_string(l) + "] " +
                                       game::BuildingTypeName(lists[l]->buildingType) + ", QnAList[" +
                                       std::to_string(i) + "]";
                // The event's own title is measured only on the outcome popup, because the event
                // popup is headed by the building's name, which Campus checks.
                Check(file, at, "title", l_.buildingOutcomeTitle, q->title);
                Check(file, at, "question", l_.buildingQuestion, q->question);
                for (std::size_t a = 0; a < q->answers.size(); ++a)
                    Check(file, at, "answer " + std::to_string(a), l_.buildingAnswer, q->answers[a]);
                for (std::size_t r = 0; r < q->resultsNrewards.size(); ++r)
                    if (q->resultsNrewards[r])
                        Check(file, at, "outcome " + std::to_string(r) + " result", l_.buildingResult,
                              q->resultsNrewards[r]->result);
            }
        }
    }

    const ContentSet& set_;
    const ShownLabels& l_;
    TextMeasure& measure_;
    std::vector<Problem>& problems_;
    std::string widestName_;
};

}  // namespace

// The checker lives only for this statement, so passing a temporary as `labels` is fine, as the
// validate command does.
void CheckTextsFit(const ContentSet& set, const ShownLabels& labels, TextMeasure& measure,
                   std::vector<Problem>& problems) {
    FitChecker(set, labels, measure, problems).Run();
}

}  // namespace tools
