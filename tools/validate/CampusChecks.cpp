/*
 * Checks that the scene and the building events hold what the campus map needs for each of its
 * sites. CheckCampus builds a CampusChecker, whose Run walks the fixed list of sites, looks up the
 * record and the building for each type, and checks them alone and against each other. The price
 * table and the event lists are then checked once as a whole. Findings go through AddScene or
 * AddEvents, which differ only in the file they name, into the caller's problem list, and no check
 * stops the run. Runs is shared outside the class and folds sorted numbers into readable ranges.
 */
#include <regex>
#include <set>
#include <string>

#include "game/campus/model/CampusLayout.h"
#include "game/campus/model/CampusRules.h"
#include "game/content/BuildingType.h"
#include "tools/validate/Checks.h"
#include "tools/validate/TextRules.h"

namespace tools {

using game::BuildingData;
using game::BuildingHandlerValues;
using game::BuildingType;

namespace {

// Keeps references to the content and the problem list, so both must outlive the checker. It never
// changes the content.
class CampusChecker {
public:
    CampusChecker(const ContentSet& set, std::vector<Problem>& problems) : set_(set), problems_(problems) {}

    void Run() {
        const game::MapManagerValues& map = set_.scene.mapManager;
        // The loop goes by the map's sites, not by the scene's records, so a site with nothing in
        // the scene is noticed. A record for a type outside the map is not looked at here.
        for (const auto& site : game::kCampusSites) {
            const BuildingType type = site.buildingType;
            const std::string name = game::BuildingTypeName(type);
            const auto record = game::FindBuilding(map.buildingDatas, type);
            const BuildingHandlerValues* building = FindHandler(type);
            if (!record) AddScene("mapManager.buildingDatas", "no record for the map's " + name);
            if (!building) AddScene("mapManager.buildings", "no builders for the map's " + name);
            // A missing record or building was reported above, and the remaining checks still run
            // with whichever half is present.
            if (record) CheckRecord(*record, building, "mapManager.buildingDatas " + name);
            // Builder templates matter only where a builder must still be hired, so a building
            // that starts bought skips them.
            if (building && record && !building->isBought) CheckBuilders(*building, "mapManager.buildings " + name);
            CheckHeadTemplate(type, "mapManager.buildingManager " + name);
            // The map clock picks its events from bought buildings, including the ones
            // that start bought, so every building on the map needs a list.
            CheckEventList(type);
        }
        CheckPriceTable();
        CheckEvents();
    }

private:
    void AddScene(const std::string& record, const std::string& message) {
        problems_.push_back({set_.ScenePath(), record, message});
    }
    void AddEvents(const std::string& record, const std::string& message) {
        problems_.push_back({set_.BuildingEventsPath(), record, message});
    }

    // Returns the first building of the type, or null. The pointer leads into the scene's own list
    // and stays valid as long as that list is unchanged.
    const BuildingHandlerValues* FindHandler(BuildingType type) const {
        for (const auto& b : set_.scene.mapManager.buildings)
            if (b.buildingType == type) return &b;
        return nullptr;
    }

    // The building may be null, in which case only the comparison of the two isBought flags is
    // left out.
    void CheckRecord(const BuildingData& r, const BuildingHandlerValues* building, const std::string& at) {
        if (r.buildingName.empty()) AddScene(at, "has no buildingName");
        if (r.builderTitle.empty()) AddScene(at, "has no builderTitle (the head popup's title)");
        if (!r.isBought && r.builderQuestion.empty()) AddScene(at, "has no builderQuestion");
        if (building && building->isBought != r.isBought)
            AddScene(at, "isBought differs between the record and its building");
        // The builder's age tells a hired builder from the placeholder.
        if (!r.builder || !r.builder->Info) {
            AddScene(at, "needs a builder with a person (a placeholder of age 0 until one is hired)");
        } else {
            CheckPerson(*r.builder->Info, at);
            // Age carries the state: for sale means exactly 0, bought means above 0. A bought
            // building with an age 0 builder would look as if nobody had been hired.
            if (!r.isBought && r.builder->Info->age != 0)
                AddScene(at, "a building for sale needs a placeholder builder of age 0");
            else if (r.isBought && r.builder->Info->age <= 0)
                AddScene(at, "a building that starts bought needs its builder, of age above 0");
        }
        if (r.isBought && (r.isTimerRunning || r.buildTimer != 0))
            AddScene(at, "a building that starts bought must start built (no build timer)");
        if (r.facaltyCount < 1) AddScene(at, "facaltyCount must be at least 1");
        // With facaltyCount 0 no level can satisfy this, so both this message and the one before
        // it appear.
        if (r.level < 1 || r.level > r.facaltyCount) AddScene(at, "level must lie within 1 to facaltyCount");
        // cost[i] prices builder i; cost[level] the next slot while level < facaltyCount.
        const std::size_t costs = std::size_t(std::max(3, r.facaltyCount));
        // With facaltyCount 1 the three builder prices set the minimum, so 3 entries are needed;
        // with 5 the slot prices do, so 5 are needed. Extra entries are accepted.
        if (r.cost.size() < costs)
            AddScene(at, "cost needs " + std::to_string(costs) +
                             " entries (three builders and a slot price below each level up to facaltyCount)");
        for (int c : r.cost)
            if (c < 0) AddScene(at, "cost holds a negative price");
        // Levels count from 0, so facaltyCount 4 needs 5 entries. A negative count is excluded
        // first, because the cast to an unsigned size would wrap; it has already been reported
        // above.
        if (r.facaltyCount >= 0 && r.incomePerSec.size() < std::size_t(r.facaltyCount) + 1)
            AddScene(at, "incomePerSec needs an entry for every level from 0 to facaltyCount");
        if (!r.isBought && r.unlockCost <= 0) AddScene(at, "unlockCost must be above 0");
    }

    void CheckBuilders(const BuildingHandlerValues& b, const std::string& at) {
        // Its presence is checked below; what it says follows the text rules.
        CheckShownText(b.unlockMessage, "unlockMessage", 200, [&](const std::string& m) { AddScene(at, m); }, true);
        // The sizes are reported but not relied on: the loops below run over whatever entries
        // there are.
        if (b.builderList.size() != 3) AddScene(at, "builderList needs three builder templates");
        if (b.buildTimeList.size() != 3) AddScene(at, "buildTimeList needs three build times");
        for (float t : b.buildTimeList)
            if (t < 0) AddScene(at, "buildTimeList holds a negative time");
        // An announced building without its message would be passed over in silence.
        if (!game::IsNeverAnnounced(b.buildingType) && (b.unlockMessage.empty() || b.unlockMessage == "Null"))
            AddScene(at, "needs an unlockMessage to announce it");
        for (std::size_t i = 0; i < b.builderList.size(); ++i) {
            const auto& t = b.builderList[i];
            const std::string where = at + " builderList[" + std::to_string(i) + "]";
            const auto* stats = t ? t->subjectStatdnQnAData.get() : nullptr;
            // Each test guards the next: template, stats record, a first event that is not null,
            // then an answer in it. Only after this may answers[0] be read.
            const bool hasAnswer = stats && !stats->QnAList.empty() && stats->QnAList[0] &&
                                   !stats->QnAList[0]->answers.empty();
            if (!hasAnswer)
                AddScene(where, "needs a stats record whose first event has an answer");
            else if (game::NumbersIn(stats->QnAList[0]->answers[0]).size() < 4)
                AddScene(where, "the first answer must hold four numbers: IQ, skill, persona and salary");
            else
                CheckCandidateNumbers(game::NumbersIn(stats->QnAList[0]->answers[0]), where);
            // A template without a person is accepted; the person is checked only when present.
            if (t && t->Info) CheckPerson(*t->Info, where);
        }
    }

    // IQ, skill, persona within 1 to 100, then a salary.
    void CheckCandidateNumbers(const std::vector<int>& n, const std::string& at) {
        // Walks the three stats by position, so the order of the numbers in the answer text
        // matters. For 84, 80, 78, 140 the first three are stats and 140 is the salary tested
        // after the loop.
        for (std::size_t i = 0; i < 3; ++i)
            if (n[i] < 1 || n[i] > 100)
                AddScene(at, "the first answer gives a stat of " + std::to_string(n[i]) + "; stats are 1 to 100");
        if (n[3] < 1) AddScene(at, "the first answer gives a salary of 0");
    }

    void CheckPerson(const game::CharacterDetails& p, const std::string& at) {
        if (p.gender != game::Gender::Male && p.gender != game::Gender::Female)
            AddScene(at, "gender " + std::to_string(int(p.gender)) + " is neither 0 nor 1");
        // Age 0 must pass here because placeholders use it; whether 0 is right for a given
        // building is decided in CheckRecord.
        if (p.age < 0 || p.age > 60) AddScene(at, "age " + std::to_string(p.age) + " is outside 0 to 60");
    }

    void CheckHeadTemplate(BuildingType type, const std::string& at) {
        for (const auto& t : set_.scene.mapManager.buildingManager) {
            // Only the first template for the type is judged. The function returns after it, so
            // the message at the end means that none was found.
            if (!t || t->buildingHead != type) continue;
            if (!t->subjectStatdnQnAData) {
                AddScene(at, "the head template has no stats record");
                return;
            }
            // The candidates share the template's stats; the picker shows its job title.
            const auto& stats = *t->subjectStatdnQnAData;
            // The test is written as a negation so that a NaN, for which both comparisons are
            // false, would be reported too.
            for (auto [name, v] : {std::pair{"iQ", stats.iQ}, std::pair{"persona", stats.persona},
                                   std::pair{"skill", stats.skill}})
                if (!(v >= 1 && v <= 100)) AddScene(at, std::string(name) + " " + Number(v) + " is outside 1 to 100");
            if (!(stats.salaryPerMonth >= 1)) AddScene(at, "the head template needs a salaryPerMonth of at least 1");
            CheckShownText(stats.jobTitle, "jobTitle", 30, [&](const std::string& m) { AddScene(at, m); });
            if (t->Info) CheckPerson(*t->Info, at);
            return;
        }
        AddScene(at, "no head candidate template for this building");
    }

    void CheckPriceTable() {
        // Mean stats are tried in rising order, which keeps gaps sorted as Runs needs. Uncovered
        // means 41, 42, 43 and 50 give two messages, "41 to 43" and "50", instead of four.
        std::vector<int> gaps;
        for (int mean = game::kLowestMeanStat; mean <= game::kHighestMeanStat; ++mean)
            if (!game::FindPriceRow(set_.scene.mapManager.hireAndPrestigeValues, mean)) gaps.push_back(mean);
        for (const auto& range : Runs(gaps))
            AddScene("mapManager.hireAndPrestigeValues", "no row covers the mean stat " + range);
    }

    void CheckEventList(BuildingType type) {
        if (!set_.hasBuildingEvents) return;
        // The first list of the type decides, and null lists are passed over; CheckEvents reports
        // those.
        for (const auto& list : set_.buildingEvents.buildingQnAList)
            if (list && list->buildingType == type) {
                if (list->QnAList.empty()) AddEvents(game::BuildingTypeName(type), "the event list is empty");
                return;
            }
        // The record is empty because there is no list to point at.
        AddEvents("", "no event list for " + game::BuildingTypeName(type));
    }

    void CheckEvents() {
        if (!set_.hasBuildingEvents) return;
        // Collects the types met so far, so a repeated list is reported at its own index. Its
        // events are still checked like the others.
        std::set<BuildingType> seen;
        const auto& lists = set_.buildingEvents.buildingQnAList;
        for (std::size_t l = 0; l < lists.size(); ++l) {
            std::string at = "buildingQnAList[" + std::to_string(l) + "]";
            if (!lists[l]) {
                AddEvents(at, "the list is null");
                continue;
            }
            at += " " + game::BuildingTypeName(lists[l]->buildingType);
            if (!seen.insert(lists[l]->buildingType).second)
                AddEvents(at, "a second list for this type; only the first is used");
            // Null events and null outcomes are reported here, so the rules called at the end of
            // the loop body can skip null outcomes quietly.
            for (std::size_t i = 0; i < lists[l]->QnAList.size(); ++i) {
                const auto& q = lists[l]->QnAList[i];
                const std::string e = at + ", QnAList[" + std::to_string(i) + "]";
                if (!q) {
                    AddEvents(e, "the event is null");
                    continue;
                }
                if (q->answers.empty()) AddEvents(e, "no answers");
                if (q->resultsNrewards.size() < q->answers.size())
                    AddEvents(e, "fewer outcomes (" + std::to_string(q->resultsNrewards.size()) +
                                     ") than answers (" + std::to_string(q->answers.size()) + ")");
                for (std::size_t r = 0; r < q->resultsNrewards.size(); ++r)
                    if (!q->resultsNrewards[r]) AddEvents(e, "outcome " + std::to_string(r) + " is null");
                CheckEventRules(*q, e);
            }
        }
    }

    // The texts, amounts and outcomes follow the school events' rules: every building
    // event is a regular one, answered once and applied by OK.
    void CheckEventRules(const game::BuildingQnA& q, const std::string& at) {
        // Binds the event's place to the shared text rules, which know only the message. The
        // lambda holds a reference to at, so it must not outlive this call.
        const Report add = [&](const std::string& m) { AddEvents(at, m); };
        CheckShownText(q.title, "title", 30, add);
        CheckShownText(q.question, "question", 240, add);
        CheckNoGender(q.title, "title", add);
        CheckNoGender(q.question, "question", add);
        for (std::size_t r = 0; r < q.resultsNrewards.size(); ++r)
            if (q.resultsNrewards[r]) CheckNoGender(q.resultsNrewards[r]->result, "outcome " + std::to_string(r) + " result", add);
        // An event with no answers is left out, since CheckEvents already reported it.
        if (!q.answers.empty() && (q.answers.size() < 2 || q.answers.size() > 3))
            AddEvents(at, "a building event has 2 or 3 answers, not " + std::to_string(q.answers.size()));
        if (q.resultsNrewards.size() > q.answers.size())
            AddEvents(at, "more outcomes (" + std::to_string(q.resultsNrewards.size()) + ") than answers (" +
                              std::to_string(q.answers.size()) + ")");
        for (std::size_t a = 0; a < q.answers.size(); ++a) {
            const std::string what = "answer " + std::to_string(a);
            CheckShownText(q.answers[a], what, 80, add);
            CheckNoGender(q.answers[a], what, add);
            // An answer without an outcome gives null here, and its amounts are not compared, as
            // there is no cash impact to compare them with.
            const auto* r = a < q.resultsNrewards.size() ? q.resultsNrewards[a].get() : nullptr;
            if (r) CheckAnswerAmounts(q.answers[a], EventShape::Regular, r->cashTotalImpact, what, add);
        }
        for (std::size_t r = 0; r < q.resultsNrewards.size(); ++r)
            if (q.resultsNrewards[r])
                CheckOutcome(*q.resultsNrewards[r], EventShape::Regular, "outcome " + std::to_string(r), add);
    }

    const ContentSet& set_;
    std::vector<Problem>& problems_;
};

}  // namespace

// Needs ascending input. From i, j moves on while the next number is exactly one higher, and the
// next run starts at j + 1: 3, 4, 5, 9 becomes "3 to 5" and "9". A repeated number starts a new
// run, and empty input gives an empty result.
std::vector<std::string> Runs(const std::vector<int>& sorted) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t j = i;
        while (j + 1 < sorted.size() && sorted[j + 1] == sorted[j] + 1) ++j;
        out.push_back(i == j ? std::to_string(sorted[i])
                             : std::to_string(sorted[i]) + " to " + std::to_string(sorted[j]));
        i = j + 1;
    }
    return out;
}

void CheckCampus(const ContentSet& set, std::vector<Problem>& problems) {
    // The sites are checked against the scene, so without one nothing here runs, the event checks
    // included.
    if (!set.hasScene) return;
    CampusChecker(set, problems).Run();
}

}  // namespace tools
