/*
 * Loads the authored content at start and gives it to the game's main object. Each data set is a
 * component on one shared object, filled from its file and then linked from `main`; the scene
 * values are returned to the caller instead. A failed load is logged and the next one still runs.
 */
#include "game/scene/DataSets.h"


#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/world/SpriteLoader.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/content/CharacterListAssets.h"
#include "game/content/ContentManifest.h"
#include "game/content/MapQnAData.h"
#include "game/content/SubjectStatdnQnADataAsset.h"
#include "game/shell/Main.h"

namespace game {

using engine::AssetPaths;

namespace {

void Report(bool ok, const std::string& what, const std::string& error) {
    if (!ok) engine::Log::Error("Could not load the " + what + ": " + error);
}

}  // namespace

SceneValues BuildDataSets(engine::SceneObject& parent, Main& main) {
    engine::SceneObject* data = parent.CreateChild("DataSets");
    // Shared by all the loads. Report takes it by reference, so it reads what Load has just
    // written, in whatever order the arguments are evaluated.
    std::string error;

    auto& catalogue = data->AddComponent<SubjectStatdnQnADataAsset>();
    Report(catalogue.Load(AssetPaths::Resolve(content_files::kCatalogue), error), "teacher catalogue", error);
    // Linked even when the load failed, so `main` gets a valid pointer in either case.
    main.subjectStatdnQnADataAsset = &catalogue;

    auto& people = data->AddComponent<CharacterListAssets>();
    Report(people.Load(AssetPaths::Resolve(content_files::kPeople), error), "people list", error);
    main.characterListAsset = &people;

    // This load also takes a function that turns a path into a sprite.
    auto& avatars = data->AddComponent<CharacterAvatarAsset>();
    Report(avatars.Load(AssetPaths::Resolve(content_files::kAvatars),
                        [](const std::string& path) { return engine::LoadSprite(path); }, error),
           "avatars", error);
    main.characterAvatarAsset = &avatars;

    auto& buildingEvents = data->AddComponent<MapQnAData>();
    Report(buildingEvents.Load(AssetPaths::Resolve(content_files::kBuildingEvents), error), "building events",
           error);
    main.mapQnAData = &buildingEvents;

    SceneValues values;
    Report(LoadSceneValues(AssetPaths::Resolve(content_files::kSceneValues), values, error),
           "scene values", error);
    return values;
}

}  // namespace game
