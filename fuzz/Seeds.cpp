/*
 * Builds the first inputs of the fuzz targets, keyed by target name. Small hand-made rosters and
 * buildings go through the game's savers into a scoped store, and the stored texts are read back
 * as seeds. Authored files are parsed, trimmed where needed and written out again as JSON, while
 * the scene file is taken whole. Where a target reads its first byte as a selector, the seed
 * carries that byte in front, so the key order used here has to match the target's.
 */
#include "fuzz/Seeds.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/ScopedServices.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/serial/Fields.h"
#include "fuzz/RestoreBase.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/content/CharacterListAssets.h"
#include "game/content/ContentFiles.h"
#include "game/content/MapQnAData.h"
#include "game/content/SubjectStatdnQnADataAsset.h"
#include "game/persistence/DBRepo.h"

namespace fuzz {

namespace {

// Varies every number with n: Outcome(2) gives emoji 2, 0.25 income per second and a cash impact
// of -300, while Outcome(3) wraps the emoji back to 0.
std::shared_ptr<game::ResultnReward> Outcome(int n) {
    auto r = std::make_shared<game::ResultnReward>();
    r->resultEmoji = game::ResultEmoji(n % 3);
    // The quotes and the line break make the savers escape characters inside a stored text.
    r->result = "The staff room \"agrees\",\nfor once.";
    r->iQReward = n;
    r->incomePerSec = 0.125f * float(n);
    r->cashTotalImpact = -150 * n;
    return r;
}

game::TeacherList Roster() {
    game::TeacherList roster;
    for (int t = 0; t < 3; ++t) {
        auto teacher = std::make_shared<game::TeachersData>();
        teacher->Info = std::make_shared<game::CharacterDetails>(
            game::CharacterDetails{"Teacher " + std::to_string(t), 30 + t, game::Gender(t % 2)});
        // Runs -1, 0, 1, so each later teacher holds the index of the one before.
        teacher->parentIndex = t - 1;
        auto kind = std::make_shared<game::SubjectStatsNQnAData>();
        kind->iQ = 71.5f;
        kind->isPrinciple = t == 0;
        kind->jobTitle = t == 0 ? "Principal" : "Language Teacher";
        for (int e = 0; e < 2; ++e) {
            auto q = std::make_shared<game::QnA>();
            // Numbers are unique across the roster: 1 and 2 for the first teacher, 3 and 4 for the
            // second, 5 and 6 for the third.
            q->qnaSequenceNo = t * 2 + e + 1;
            // The two escaped bytes are one accented letter in UTF-8, which puts non-ASCII text
            // into the record.
            q->title = "Caf\xC3\xA9 day";
            q->answers = {"Yes (-$150)", "No"};
            q->resultsNrewards = {Outcome(1), Outcome(2)};
            kind->QnAList.push_back(q);
        }
        teacher->subjectStatdnQnAData = kind;
        if (t == 0)
            teacher->schoolLevel.push_back(std::make_shared<game::SchoolLevel>(
                game::SchoolLevel{"Elementary", 2, {"Grade 1", "Grade 2"}}));
        roster.push_back(teacher);
    }
    return roster;
}

std::shared_ptr<game::BuildingQnAData> BuildingEvents(game::BuildingType type) {
    auto data = std::make_shared<game::BuildingQnAData>();
    data->buildingType = type;
    auto q = std::make_shared<game::BuildingQnA>();
    q->qnaSequenceNo = 1;
    q->title = "Lunch queue";
    q->answers = {"Open a second counter", "Leave it"};
    q->resultsNrewards = {Outcome(1), Outcome(3)};
    data->QnAList.push_back(q);
    return data;
}

game::BuildingList Buildings() {
    auto roster = Roster();
    game::BuildingList buildings;
    for (auto type : {game::BuildingType::cafe, game::BuildingType::library}) {
        auto b = std::make_shared<game::BuildingData>();
        b->buildingType = type;
        b->buildingHead = {roster[1]};
        // Only the library gets a builder, so the saved list holds both a null and a set one.
        b->builder = type == game::BuildingType::library ? roster[2] : nullptr;
        b->buildingName = "Building";
        b->unlockCost = 1500;
        b->cost = {100, 200};
        b->incomePerSec = {1.5f, 2.25f};
        b->buildingQnAData = BuildingEvents(type);
        buildings.push_back(b);
    }
    return buildings;
}

// The texts the game's own savers leave in its store.
std::vector<std::string> SavedRecords() {
    engine::ScopedServices services;
    auto& prefs = services.Prefs();
    game::DBRepo::SaveCharacterListData(Roster());
    game::DBRepo::SaveBuildingListData(Buildings());
    game::DBRepo::SaveDate(game::DateS{3, 7, 2024});
    game::StoreFirstStartResources(2000, 200, 50);
    game::DBRepo::SetCash(1234.5);
    std::vector<std::string> seeds;
    const char* keys[] = {"CHARACTER_DATA_LIST", "BUILDING_DATA_LIST", "DATE", "_CASH", "ENROLL", "PRESTIGE"};
    // The pick goes in front as a raw byte from 0 to 5, not as a digit. The order of keys has to
    // follow the cases of the saved_records target, which takes that byte modulo 6.
    for (char pick = 0; pick < 6; ++pick) seeds.push_back(pick + prefs.GetString(keys[int(pick)]));
    return seeds;
}

// Store files as the game leaves them: new and empty, and holding a few keys of each kind.
std::vector<std::string> StoreFiles() {
    std::vector<std::string> files;
    // The process id keeps runs at the same time from sharing one file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("school-fuzz-seed-" + std::to_string(::getpid()) + ".db");
    for (int keys : {0, 3}) {
        std::filesystem::remove(path);
        {
            auto opened = engine::SqlitePreferenceStore::Open(path);
            if (!opened) continue;
            for (int k = 0; k < keys; ++k) {
                opened.store->SetInt("FLAG_" + std::to_string(k), k);
                // The lengths are 0, 40 and 80, so the filled store also holds an empty text.
                opened.store->SetString("TEXT_" + std::to_string(k), std::string(std::size_t(40 * k), 'x'));
            }
            opened.store->Flush();
        }
        // The inner block has ended, so opened is gone before the raw bytes are read.
        std::ifstream in(path, std::ios::binary);
        files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // SQLite can leave a write-ahead log and a shared-memory file beside the database. Removing a
    // path that does not exist is not an error.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
    return files;
}

// An authored file read as the game reads it and written in the designers' form, smaller
// where the whole would make slow inputs.
template <class File, class Trim>
std::vector<std::string> Authored(const std::string& path, Trim trim) {
    File file;
    std::string error;
    // An unreadable file gives an empty list and its error text is dropped; the target's name
    // still appears in the map.
    if (!game::ReadContentFile(path, file, error)) return {};
    trim(file);
    return {engine::ToJson(file, 2)};
}

}  // namespace

std::map<std::string, std::vector<std::string>> MakeSeeds(const std::string& assetsDir) {
    std::map<std::string, std::vector<std::string>> seeds;
    seeds["saved_records"] = SavedRecords();
    seeds["catalogue"] = Authored<game::ExportData>(assetsDir + "/catalogue.json", [](auto& data) {
        for (auto* list : {&data.ElementarySchool, &data.JuniorHighSchool, &data.SeniorHighSchool}) {
            // resize would also lengthen a shorter list with default entries, hence the size check
            // before each cut.
            if (list->size() > 1) list->resize(1);
            for (auto& kind : *list) {
                if (kind && kind->QnAList.size() > 3) kind->QnAList.resize(3);
                if (kind && kind->HireQnAList.size() > 2) kind->HireQnAList.resize(2);
            }
        }
    });
    seeds["people"] = Authored<game::PeopleFile>(assetsDir + "/people.json", [](auto&) {});
    seeds["avatars"] = Authored<game::AvatarFile>(assetsDir + "/avatars.json", [](auto&) {});
    game::BuildingEventsFile events;
    events.buildingQnAList = {BuildingEvents(game::BuildingType::cafe),
                              BuildingEvents(game::BuildingType::auditorium)};
    seeds["building_events"] = {engine::ToJson(events, 2)};
    std::string scene;
    // An unreadable scene file leaves the scene_values name out of the map, which the replay test
    // reports as having no seeds.
    if (game::ReadTextFile(assetsDir + "/scene.json", scene)) seeds["scene_values"] = {scene};
    seeds["store_file"] = StoreFiles();
    // Each key of the restored school as it stands: the target's pick byte is its place.
    const auto base = RestoreBase();
    for (std::size_t i = 0; i < base.size(); ++i) {
        // The target takes this byte modulo the number of keys, so place i comes back unchanged as
        // long as it is below 256.
        std::string seed(1, char(i));
        if (base[i].text) {
            seed += *base[i].text;
        } else {
            char bytes[sizeof base[i].value];
            // The integer is copied in the machine's own byte order, just as the target copies it
            // back.
            std::memcpy(bytes, &base[i].value, sizeof bytes);
            seed.append(bytes, sizeof bytes);
        }
        // The first push creates the map entry, so an empty base leaves no game_restore name at
        // all.
        seeds["game_restore"].push_back(seed);
    }
    return seeds;
}

}  // namespace fuzz
