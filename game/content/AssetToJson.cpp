/*
 * Turns a data set component into indented JSON and writes it to a file when the export button is
 * clicked. DataSetToJson finds the concrete type by trial casts, and wraps its lists in a record
 * that has a field list. Portraits are first converted to entries holding sprite paths, since the
 * live ones hold sprite references. OnExportButtonClick stops at the first step that fails and
 * logs why.
 */
#include "game/content/AssetToJson.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/content/CharacterListAssets.h"
#include "game/content/MapQnAData.h"
#include "game/content/SubjectStatdnQnADataAsset.h"
#include "game/content/ToolFiles.h"

namespace game {
namespace {

// The catalogue under its own field names, which differ from the catalogue file's keys.
struct CatalogueFields {
    KindList ELEMENTARY_SCHOOL;
    KindList JUNIOR_HIGH_SCHOOL;
    KindList SENIOR__HIGH_SCHOOL;
};

// A null portrait stays null, so Entries keeps the length and positions of the list it converts.
std::shared_ptr<AvatarEntry> Entry(const AvatarRef& avatar) {
    if (!avatar) return nullptr;
    auto entry = std::make_shared<AvatarEntry>();
    entry->avatarId = avatar->avatarId;
    entry->gender = avatar->gender;
    // A missing sprite becomes an empty path instead of being dropped, because GetAvatarByAge
    // picks by position and a shorter list would shift the ages.
    for (const auto& sprite : avatar->avatarSprites)
        entry->avatarSprites.push_back(sprite ? sprite->path : std::string());
    return entry;
}

std::vector<std::shared_ptr<AvatarEntry>> Entries(const std::vector<AvatarRef>& avatars) {
    std::vector<std::shared_ptr<AvatarEntry>> out;
    for (const auto& a : avatars) out.push_back(Entry(a));
    return out;
}

}  // namespace
}  // namespace game

// The specialisation belongs to the engine namespace and has to be declared before ToJson is used
// on CatalogueFields, which is why the game namespace is closed above and reopened below.
template <>
struct engine::RecordFields<game::CatalogueFields> {
    static constexpr auto List() {
        using C = game::CatalogueFields;
        return std::tuple{Field("ELEMENTARY_SCHOOL", &C::ELEMENTARY_SCHOOL),
                          Field("JUNIOR_HIGH_SCHOOL", &C::JUNIOR_HIGH_SCHOOL),
                          Field("SENIOR__HIGH_SCHOOL", &C::SENIOR__HIGH_SCHOOL)};
    }
};

namespace game {

// A new kind of data set needs its own branch here; until then it falls through to nullopt and the
// export is refused.
std::optional<std::string> DataSetToJson(const engine::Component& dataSet) {
    constexpr int kIndent = 2;
    if (auto* c = dynamic_cast<const SubjectStatdnQnADataAsset*>(&dataSet))
        return engine::ToJson(
            CatalogueFields{c->ELEMENTARY_SCHOOL, c->JUNIOR_HIGH_SCHOOL, c->SENIOR__HIGH_SCHOOL},
            kIndent);
    if (auto* p = dynamic_cast<const CharacterListAssets*>(&dataSet))
        return engine::ToJson(PeopleFile{p->characterDetails}, kIndent);
    if (auto* a = dynamic_cast<const CharacterAvatarAsset*>(&dataSet))
        return engine::ToJson(AvatarFile{Entries(a->allAvatars), Entry(a->principaMaleAvater),
                                         Entry(a->principaFemaleAvater),
                                         Entries(a->allBuilderAvatar)},
                              kIndent);
    if (auto* m = dynamic_cast<const MapQnAData*>(&dataSet))
        return engine::ToJson(BuildingEventsFile{m->buildingQnAList}, kIndent);
    return std::nullopt;
}

void AssetToJson::OnExportButtonClick() {
    if (!asset) {
        engine::Log::Error("No data set to export: assign one to the asset field of AssetToJson.");
        return;
    }
    auto json = DataSetToJson(*asset);
    if (!json) {
        engine::Log::Error("The asset of AssetToJson is not a data set. Export aborted.");
        return;
    }
    std::string path = DataFolderPath(dataFolder, fileName);
    std::string error;
    // WriteToolFile supplies the message in error, and success is logged only once it has returned
    // true.
    if (!WriteToolFile(path, *json + '\n', error)) {
        engine::Log::Error(error);
        return;
    }
    engine::Log::Info("JSON successfully saved at: " + path);
}

}  // namespace game
