#pragma once
// Commits the store's batched writes once a frame, after the behaviours' updates,
// routines and invokes: a kill loses at most the writes of the frame it falls in.
#include "engine/core/Runtime.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace app {

class StoreCommit final : public engine::FrameSystem {
public:
    void Attach(engine::SqlitePreferenceStore* store) { store_ = store; }
    void Tick(double) override {
        if (store_) store_->Commit();
    }

private:
    engine::SqlitePreferenceStore* store_ = nullptr;
};

}  // namespace app
