// A frame visits only the behaviours with work, yet in the order and on the frames a
// walk of every behaviour would.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

std::vector<std::string> gCalls;

void Note(const std::string& what) {
    gCalls.push_back(what + "@" + std::to_string(Time::frameCount));
}

// Overrides neither Update nor LateUpdate: only routines and calls give it work.
class Idle : public Behaviour {};

class Updater : public Behaviour {
public:
    explicit Updater(std::string id) : id_(std::move(id)) {}

protected:
    void Update() override { Note(id_ + ".Update"); }

private:
    std::string id_;
};

class LateOnly : public Behaviour {
protected:
    void LateUpdate() override { Note("late"); }
};

// A wait of nothing ends at the routine's next resume, whichever frame that is.
Routine TwoSteps(std::string id) {
    Note(id + ".1");
    co_await Wait(0);
    Note(id + ".2");
}

// Starts a routine on `target` from a routine of its own, on its first resume.
Routine StartOn(Behaviour* target, std::string id) {
    co_await NextFrame();
    target->StartRoutine(TwoSteps(id));
}

// Runs `act` in its Update of the given frames.
class Switcher : public Behaviour {
public:
    std::function<void(std::int64_t)> act;

protected:
    void Update() override { act(Time::frameCount); }
};

class FrameListsTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    template <class T, class... A>
    T& Make(A&&... args) {
        return rt.CreateObject("o")->AddComponent<T>(std::forward<A>(args)...);
    }
    HeadlessApp app;
    Runtime& rt = app.GetRuntime();
};

// A routine started during the routine pass on a behaviour further on is resumed in the
// same pass; one started on a behaviour already passed waits for the next frame.
TEST_F(FrameListsTest, ARoutineStartedDuringThePassResumesWhereARegistryWalkWould) {
    auto& first = Make<Idle>();
    auto& middle = Make<Idle>();
    auto& last = Make<Idle>();
    middle.StartRoutine(StartOn(&last, "later"));
    middle.StartRoutine(StartOn(&first, "earlier"));
    app.Step(3);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"later.1@1", "earlier.1@1", "later.2@1",
                                                "earlier.2@2"}));
}

TEST_F(FrameListsTest, EachPhaseReachesTheBehavioursThatHaveIt) {
    Make<Updater>("a");
    auto& idle = Make<Idle>();
    Make<LateOnly>();
    app.Step(2);
    idle.Invoke(0.015, [] { Note("call"); });
    app.Step(3);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Update@1", "late@1", "a.Update@2", "late@2",
                                                "a.Update@3", "late@3", "a.Update@4", "call@4",
                                                "late@4", "a.Update@5", "late@5"}));
}

// Destroying behaviours renumbers the rest; the lists follow and keep their order.
TEST_F(FrameListsTest, DestroyedBehavioursLeaveTheOthersInOrder) {
    std::vector<Updater*> all;
    for (const char* id : {"a", "b", "c", "d"}) all.push_back(&Make<Updater>(id));
    auto& waiting = Make<Idle>();
    waiting.Invoke(0.035, [] { Note("call"); });
    app.Step();
    Destroy(&all[1]->Owner());
    Destroy(all[3]);
    app.Step();
    Make<Updater>("e");
    gCalls.clear();
    app.Step(2);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Update@3", "c.Update@3", "e.Update@3",
                                                "a.Update@4", "c.Update@4", "e.Update@4",
                                                "call@4"}));
}

// Behaviours put away (their object hidden, or disabled) and brought back are visited
// again, in the same phase when they come back ahead of its walk, else the next frame
// (also when the walk found them away that very frame); one hidden from the start, once
// it has started.
TEST_F(FrameListsTest, BehavioursPutAwayAndBroughtBackAreVisitedAsAWholeWalkWould) {
    auto& behind = Make<Updater>("behind");
    behind.Owner().AddComponent<LateOnly>();
    auto& again = Make<Updater>("again");
    auto& switcher = Make<Switcher>();
    auto& ahead = Make<Updater>("ahead");
    auto& disabled = Make<Updater>("disabled");
    auto& fresh = Make<Updater>("fresh");
    fresh.Owner().SetActive(false);
    switcher.act = [&](std::int64_t frame) {
        if (frame == 1 || frame == 3) {
            behind.Owner().SetActive(frame == 3);
            ahead.Owner().SetActive(frame == 3);
            disabled.SetEnabled(frame == 3);
        }
        if (frame == 3) fresh.Owner().SetActive(true);
        if (frame == 1 || frame == 2) again.Owner().SetActive(frame == 2);
    };
    app.Step(4);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"behind.Update@1", "again.Update@1", "again.Update@3",
                                                "ahead.Update@3", "disabled.Update@3", "late@3",
                                                "behind.Update@4", "again.Update@4", "ahead.Update@4",
                                                "disabled.Update@4", "fresh.Update@4", "late@4"}));
}

}  // namespace
