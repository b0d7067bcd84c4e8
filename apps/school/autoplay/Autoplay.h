#pragma once
// The autoplay bot: plays the game through the input a player gives it (presses and
// releases on the scene's controls), answers every popup it knows by its policy, keeps
// the calendar going, and keeps the report of what the game did.
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "apps/school/autoplay/AreaHandlers.h"
#include "apps/school/autoplay/GrowthLessons.h"
#include "apps/school/autoplay/Policy.h"
#include "apps/school/autoplay/Reading.h"
#include "apps/school/autoplay/ProgressTrace.h"
#include "apps/school/autoplay/Report.h"
#include "apps/school/autoplay/SceneReader.h"
#include "apps/school/autoplay/Stalls.h"
#include "apps/school/autoplay/TutorialHandlers.h"
#include "engine/core/Math.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace app::autoplay {

class Autoplay {
public:
    // `readWpm`: the reading speed that sets how long each popup stays open (0: none).
    Autoplay(const std::string& policy, std::uint32_t seed, double readWpm = ReadingModel::kDefaultWpm);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // Puts the bot's driver into the runtime; it looks and acts once a frame from then on.
    void Attach(engine::Runtime& runtime);
    void Frame(engine::Runtime& runtime);

    // The report as of now.
    const Report& GetReport();
    bool WriteReport(const std::string& path, std::string& error);

    // How long a popup is left to grow in before the bot presses on it.
    static constexpr double kSettleSeconds = 0.6;
    // How long the calendar may sit paused with nothing open before the bot starts it.
    static constexpr double kPausedPatience = 3;
    // How long the bot tries a popup, once read, before it reports it as one it cannot answer.
    static constexpr double kAnswerPatience = 20;
    static constexpr double kSampleEvery = 10;
    // A game minute with no day passing and nothing open is a stall.
    static constexpr double kIdleStall = 60;
    // So is a popup left open this long past its reading time.
    static constexpr double kPopupStall = 10;

private:
    void Observe(engine::Runtime& runtime, double now);
    void Act(engine::Runtime& runtime, double now);
    void Press(engine::Vec2 at);
    // False while the newest popup is still being read.
    bool DoneReading(double now);

    Policy policy_;
    std::mt19937 random_;
    std::mt19937 readingRandom_;  // its own stream: the reading speed leaves the choices as they are
    Report report_;
    int logSink_ = -1;

    std::optional<engine::Vec2> pendingRelease_;
    double nextActionAt_ = 0;
    std::int64_t actFrom_ = 0;  // the first frame that shows what the last release did
    std::set<const engine::SceneObject*> openBefore_;
    const engine::SceneObject* newest_ = nullptr;
    double newestSince_ = 0;
    ReadingModel reading_;
    PopupReading popupReading_;
    LabelWatch newestLabels_;
    double readUntil_ = -1;   // when the newest popup is read; -1 before it is looked at
    bool freshLook_ = true;   // the next texts read are a new step, not a change in place
    StallWatch idleStalls_{kIdleStall};
    StallWatch popupStalls_{kPopupStall};
    std::set<std::string> unanswered_;
    std::string lastDate_;
    double lastDayAt_ = 0;
    double pausedSince_ = -1;
    double nextSampleAt_ = 0;
    double nextSchoolLookAt_ = 0;
    int baselineFigures_ = -1;
    AreaState areas_;
    ProgressTrace trace_;
    TutorialState tutorial_;
    GrowthLessonState lessons_;
};

}  // namespace app::autoplay
