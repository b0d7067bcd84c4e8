#include "apps/school/startup/StoreCommit.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace app {

namespace {

// Hears of the moments the game may stop without another frame.
class StoreCommitOnLeave final : public engine::Behaviour {
public:
    engine::SqlitePreferenceStore* store = nullptr;

protected:
    void OnApplicationPause(bool paused) override {
        if (paused) Leave();
    }
    void OnApplicationFocus(bool focused) override {
        if (!focused) Leave();
    }
    void OnApplicationQuit() override { Leave(); }

private:
    void Leave() {
        if (store) store->SetBatching(false);
    }
};

}  // namespace

void StoreCommit::Attach(engine::Runtime& runtime, engine::SqlitePreferenceStore* store) {
    runtime.System<StoreCommit>().store_ = store;
    if (!store) return;
    engine::SceneObject* object = runtime.CreateObject("StoreCommit");
    runtime.KeepAcrossLoads(object);
    object->AddComponent<StoreCommitOnLeave>().store = store;
}

void StoreCommit::Tick(double) {
    if (!store_) return;
    // A frame runs: the game is back, and its writes wait for the frame's end again.
    store_->SetBatching(true);
    store_->Commit();
}

}  // namespace app
