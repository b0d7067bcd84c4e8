#pragma once
// Commits the store's batched writes once a frame, after the behaviours' updates,
// routines and invokes: a kill loses at most the writes of the frame it falls in. When
// the game is sent to the background, loses the focus or quits, it may get no further
// frame: the batch is committed then, and each write until the next frame (the game's
// own saves on those moments among them) goes to the disk as it is made.
#include "engine/core/Runtime.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace app {

class StoreCommit final : public engine::FrameSystem {
public:
    // Commits `store` from now on, across scene loads; null commits nothing.
    static void Attach(engine::Runtime& runtime, engine::SqlitePreferenceStore* store);
    void Tick(double) override;

private:
    engine::SqlitePreferenceStore* store_ = nullptr;
};

}  // namespace app
