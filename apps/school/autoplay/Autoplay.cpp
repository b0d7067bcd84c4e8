#include "apps/school/autoplay/Autoplay.h"

#include <fstream>

#include "apps/school/autoplay/AreaHandlers.h"
#include "apps/school/autoplay/CampusHandlers.h"
#include "apps/school/autoplay/GrowthLessons.h"
#include "apps/school/autoplay/PopupHandlers.h"
#include "apps/school/autoplay/SceneReader.h"
#include "apps/school/autoplay/TutorialHandlers.h"
#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Services.h"

namespace app::autoplay {

namespace {

// Runs the bot once a frame, last, so it sees the frame as it is drawn; it lives across
// scene loads like the bot itself.
class AutoplayDriver : public engine::Behaviour {
public:
    Autoplay* bot = nullptr;

protected:
    void LateUpdate() override {
        if (bot) bot->Frame(Owner().GetRuntime());
    }
};

constexpr std::string_view kSkipLine = "this sequence is skipes ";

}  // namespace

Autoplay::Autoplay(const std::string& policy, std::uint32_t seed, double readWpm)
    : policy_(PolicyNamed(policy)), random_(seed), readingRandom_(seed ^ 0x5eadu) {
    reading_.wpm = readWpm;
    report_.policy = policy;
    report_.seed = seed;
    logSink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) report_.CountError(std::string(line), engine::Time::time);
        if (line.find(kSkipLine) != std::string_view::npos) {
            ++report_.eventsSkipped;
            report_.Reach("first_event_skipped", engine::Time::time);
        }
    });
}

Autoplay::~Autoplay() { engine::Log::RemoveSink(logSink_); }

void Autoplay::Attach(engine::Runtime& runtime) {
    engine::SceneObject* object = runtime.CreateObject("Autoplay");
    runtime.KeepAcrossLoads(object);
    object->AddComponent<AutoplayDriver>().bot = this;
}

void Autoplay::Frame(engine::Runtime& runtime) {
    const double now = engine::Time::time;
    report_.gameSeconds = now;
    Observe(runtime, now);
    trace_.Frame(runtime, now);
    // The game takes a release in the next frame, and what its every-frame updates make of
    // it (a button made pressable, say) shows in the frame after that: the bot looks again
    // then, or at long frames it would press once more on the old state.
    const std::int64_t frame = engine::Time::frameCount;
    if (pendingRelease_) {
        engine::Input::Queue({engine::RawInputEvent::Kind::MouseUp, *pendingRelease_, 0, 0, {}});
        pendingRelease_.reset();
        actFrom_ = frame + 2;
        return;
    }
    if (CampusGestureFrame(now)) {
        actFrom_ = frame + 2;
        return;
    }
    if (now >= nextActionAt_ && frame >= actFrom_) Act(runtime, now);
}

void Autoplay::Press(engine::Vec2 at) {
    engine::Input::Queue({engine::RawInputEvent::Kind::MouseMove, at, 0, 0, {}});
    engine::Input::Queue({engine::RawInputEvent::Kind::MouseDown, at, 0, 0, {}});
    pendingRelease_ = at;
}

void Autoplay::Observe(engine::Runtime& runtime, double now) {
    const auto popups = OpenPopups(runtime);
    std::set<const engine::SceneObject*> open(popups.begin(), popups.end());
    for (engine::SceneObject* popup : popups) {
        if (openBefore_.count(popup)) continue;
        if (const PopupKind* kind = KindOf(popup->Name())) {
            if (!kind->milestone.empty()) report_.Reach(kind->milestone, now);
            if (kind->lifeEvent) ++report_.eventsShown;
        }
    }
    openBefore_ = std::move(open);
    const engine::SceneObject* newest = popups.empty() ? nullptr : popups.back();
    if (newest != newest_) {
        newest_ = newest;
        newestSince_ = now;
        popupReading_.Reset();
        newestLabels_.Reset();
        readUntil_ = -1;
        freshLook_ = true;
    }
    const bool overdue = newest_ && readUntil_ >= 0 && now > readUntil_;
    popupStalls_.Frame(now, overdue ? newest_->Name() : "", readUntil_, report_.stalls);

    // A day passes when the date changes; a stretch on the school with nothing open and
    // no day is a stall (the calendar counts only while the school is shown).
    const std::string date = LabelText(runtime, PathUnder(kCalendarPill, "DateText"));
    if (date != lastDate_ || !popups.empty() || MapShown(runtime) || SectionAreaShown(runtime)) {
        lastDate_ = date;
        lastDayAt_ = now;
    } else if (!date.empty()) {
        report_.longestStallSeconds = std::max(report_.longestStallSeconds, now - lastDayAt_);
    }
    // The campus map runs a clock of its own while the school's stands still.
    const std::string area = popups.empty() && !date.empty() ? ShownArea(runtime) : "";
    const bool idle = !area.empty() && area != "campus map";
    idleStalls_.Frame(now, idle ? "nothing (" + area + ")" : "", lastDayAt_, report_.stalls);

    if (now >= nextSchoolLookAt_) {
        nextSchoolLookAt_ = now + 0.5;
        static const std::vector<std::string> kChartFirsts = [] {
            std::vector<std::string> names = {"first_hire", "junior_opened", "senior_opened"};
            for (int grade = 2; grade <= 12; ++grade) names.push_back("grade_" + std::to_string(grade));
            return names;
        }();
        // The whole chart is read for its firsts only.
        if (!report_.ReachedAll(kChartFirsts)) {
            const SchoolView school = ReadSchool(runtime);
            if (school.figures > 0 && baselineFigures_ < 0) baselineFigures_ = school.figures;
            if (baselineFigures_ >= 0 && school.figures > baselineFigures_) report_.Reach("first_hire", now);
            for (int grade = 2; grade <= std::min(school.highestGrade, 12); ++grade)
                report_.Reach("grade_" + std::to_string(grade), now);
            if (school.junior) report_.Reach("junior_opened", now);
            if (school.senior) report_.Reach("senior_opened", now);
        }
        ObserveAreas(runtime, report_, now);
        ObserveCampus(runtime, report_, now);
    }
    ObserveTutorial(runtime, tutorial_, report_, now);
    ObserveGrowthLessons(runtime, lessons_, report_, now);
    if (now >= nextSampleAt_) {
        nextSampleAt_ += kSampleEvery;
        Sample s{now};
        s.cash = ShownOrStored(runtime, "Cash", "_CASH", s.cashFromBar);
        s.enrolment = ShownOrStored(runtime, "Enroll", "ENROLL", s.enrolmentFromBar);
        s.prestige = ShownOrStored(runtime, "Prestige", "PRESTIGE", s.prestigeFromBar);
        report_.samples.push_back(s);
    }
}

void Autoplay::Act(engine::Runtime& runtime, double now) {
    // A lesson covers everything else: it is followed first, popups under it wait.
    if (TutorialShown(runtime)) {
        pausedSince_ = -1;
        newestSince_ = now;
        auto at = NextTutorialPress(runtime);
        if (!at) at = NextGrowthLessonPress(runtime, lessons_, policy_, random_, now);
        if (at) {
            Press(*at);
            nextActionAt_ = now + 0.3;
        }
        return;
    }
    if (newest_) {
        pausedSince_ = -1;
        if (now - newestSince_ < kSettleSeconds || !DoneReading(now)) return;
        const PopupKind* kind = KindOf(newest_->Name());
        std::optional<engine::Vec2> at;
        if (kind) {
            // The handler reads the popup; the popup is the scene's own object.
            PopupContext context{*const_cast<engine::SceneObject*>(newest_), policy_, random_};
            at = kind->answer(context);
        }
        if (at) {
            Press(*at);
            freshLook_ = true;
            nextActionAt_ = now + 0.1;
            return;
        }
        if (now - readUntil_ > kAnswerPatience && unanswered_.insert(newest_->Name()).second) {
            report_.unansweredPopups.push_back(newest_->Name());
            std::string shown;
            for (const auto& text : LabelTexts(*const_cast<engine::SceneObject*>(newest_)))
                if (!text.empty()) shown += " | " + text;
            engine::Log::Warning("autoplay: cannot answer the popup " + newest_->Name() + ", which shows" + shown);
        }
        return;
    }
    // Nothing open: the bot sees to the other areas, then to the calendar on the school.
    if (auto at = NextPressAfterLessons(runtime, lessons_)) {
        Press(*at);
        nextActionAt_ = now + 0.3;
        return;
    }
    if (auto at = NextCampusPress(runtime, policy_, random_, now)) {
        Press(*at);
        nextActionAt_ = now + 0.3;
        return;
    }
    if (MapShown(runtime)) return;
    if (auto at = NextAreaPress(runtime, areas_, policy_, random_, now)) {
        Press(*at);
        nextActionAt_ = now + 0.3;
        return;
    }
    if (SectionAreaShown(runtime)) return;
    // The calendar should be running. A player presses start when it sits
    // paused with nothing to answer.
    const bool paused = ImageFile(runtime, PathUnder(kCalendarPill, "StartPauseButton/StateIcon")) == "play.svg";
    if (!paused) {
        pausedSince_ = -1;
        return;
    }
    if (pausedSince_ < 0) pausedSince_ = now;
    if (now - pausedSince_ < kPausedPatience) return;
    if (auto at = PressableCentre(runtime, PathUnder(kCalendarPill, "StartPauseButton"))) {
        Press(*at);
        ++report_.calendarRestarts;
        pausedSince_ = -1;
        nextActionAt_ = now + 0.1;
    }
}

bool Autoplay::DoneReading(double now) {
    // The words are read once the popup has grown in; texts it changes in place later are
    // read on top, a new step after a press from the start.
    // Labels unchanged since the last look hold no word not read yet.
    const bool changed = newestLabels_.Look(*const_cast<engine::SceneObject*>(newest_));
    const int words = changed ? popupReading_.NewWords(newestLabels_.Texts()) : 0;
    const double before = readUntil_;
    if (readUntil_ < 0 || (words > 0 && freshLook_))
        readUntil_ = now + reading_.Dwell(words, readingRandom_);
    else if (words > 0)
        readUntil_ = std::max(readUntil_, now) + reading_.Seconds(words, readingRandom_);
    if (readUntil_ != before)
        engine::Log::Debug("autoplay: reads " + std::to_string(words) + " words of " + newest_->Name() + " until " +
                           std::to_string(readUntil_));
    if (words > 0) freshLook_ = false;
    return now >= readUntil_;
}

const Report& Autoplay::GetReport() { return report_; }

bool Autoplay::WriteReport(const std::string& path, std::string& error) {
    std::ofstream out(path, std::ios::trunc);
    out << ReportJson(report_);
    out.close();
    if (!out) {
        error = "cannot write the report " + path;
        return false;
    }
    return true;
}

}  // namespace app::autoplay
