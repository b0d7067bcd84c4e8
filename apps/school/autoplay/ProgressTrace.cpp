/*
 * Appends a line of on-screen progress and stored cash to a file, at most once every kEvery
 * seconds. The descriptor doubles as the switch: it is -1 when the variable is unset, the file
 * could not be opened or a write failed, and Frame then returns at once.
 */
#include "apps/school/autoplay/ProgressTrace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "apps/school/autoplay/CampusHandlers.h"
#include "apps/school/autoplay/SceneReader.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Services.h"

namespace app::autoplay {

// O_APPEND without truncation lets a restarted game add its lines after those of the run before.
ProgressTrace::ProgressTrace() {
    if (const char* path = std::getenv("SCHOOL_PROGRESS_TRACE"))
        fd_ = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

ProgressTrace::~ProgressTrace() {
    if (fd_ >= 0) ::close(fd_);
}

namespace {

// Buildings bought on the map, built or being built (the school's own three among them).
int BuildingsBought(engine::Runtime& runtime) {
    engine::SceneObject* map = Locate(runtime, kMapParent);
    if (!map) return 0;
    int bought = 0;
    for (const auto& building : map->Children()) {
        if (!building->ActiveSelf()) continue;
        for (const char* panel : {"Panels/BuildTimerPanel", "Panels/BuildingEarningPanel"})
            if (engine::SceneObject* shown = building->Find(panel); shown && shown->ActiveInHierarchy()) {
                // One visible panel is enough; the break keeps a building showing both from
                // counting twice.
                ++bought;
                break;
            }
    }
    return bought;
}

}  // namespace

void ProgressTrace::Frame(engine::Runtime& runtime, double now) {
    if (fd_ < 0 || now < nextAt_) return;
    // Set before the school check, so an unreadable screen is also retried only after kEvery. It
    // counts from this frame: one at 1.10 makes the next due at 1.35.
    nextAt_ = now + kEvery;
    const std::string date = LabelText(runtime, PathUnder(kCalendarPill, "DateText"));
    const SchoolView school = ReadSchool(runtime);
    if (date.empty() || school.figures == 0) return;  // not on the school yet
    const std::string cash = engine::Services::Prefs().GetString("_CASH", "0");
    char line[160];
    const int n = std::snprintf(line, sizeof line, "%.3f %s %d %d %d %s\n", now, date.c_str(), school.figures,
                                school.highestGrade, BuildingsBought(runtime), cash.c_str());
    // snprintf returns the length it wanted, not what fitted: for 200 only the 159 characters in
    // the buffer are written, without the closing null.
    if (n > 0 && ::write(fd_, line, std::size_t(n < int(sizeof line) ? n : int(sizeof line) - 1)) < 0) {
        ::close(fd_);
        // Stops further writes and keeps the destructor from closing the descriptor a second time.
        fd_ = -1;
    }
}

}  // namespace app::autoplay
