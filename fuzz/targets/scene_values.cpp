// The scene values file, read as the game reads it.
#include "fuzz/Checks.h"
#include "game/content/values/SceneValues.h"

FUZZ_TARGET(scene_values) {
    game::SceneValues values;
    std::string error;
    if (game::LoadSceneValues(fuzz::InputFile("scene_values", "scene.json", input), values, error))
        fuzz::ExpectStableStoredForm(values, 2);
}
