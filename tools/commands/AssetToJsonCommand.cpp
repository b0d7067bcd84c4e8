// school-tools asset-to-json: one data set of the assets folder, written as JSON.
#include <memory>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "game/content/AssetToJson.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/content/CharacterListAssets.h"
#include "game/content/ContentManifest.h"
#include "game/content/MapQnAData.h"
#include "game/content/SubjectStatdnQnADataAsset.h"
#include "game/content/ToolFiles.h"
#include "tools/commands/CommandLine.h"

namespace tools {
namespace {

constexpr const char* kHelpText =
    "Usage: school-tools asset-to-json [options] SET\n"
    "  writes the data set SET (catalogue, people, avatars or building-events) of the\n"
    "  assets folder as indented JSON into the data folder\n"
    "  --assets DIR    the assets folder (default: the game's)\n"
    "  --data-dir DIR  the folder written to (default: the current folder)\n"
    "  --file NAME     the file written (default: DataSet.json)\n";

// Sprites keep the file named in the avatars file; nothing is drawn.
engine::SpriteRef SpriteFile(const std::string& path) {
    // Only the path is filled in, so loading the avatars opens no picture file.
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->path = path;
    return sprite;
}

// Adds the named data set, read from the assets folder; null with `error` set when its
// file cannot be read.
engine::Component* LoadDataSet(engine::SceneObject& on, const std::string& name,
                               const std::string& assets, std::string& error) {
    namespace files = game::content_files;
    auto path = [&](std::string_view file) { return game::DataFolderPath(assets, std::string(file)); };
    if (name == "catalogue") {
        // The component is added before its file is read, so a failed Load leaves it on the
        // object. The null result is what tells the caller not to export it. The three branches
        // below follow the same pattern.
        auto& c = on.AddComponent<game::SubjectStatdnQnADataAsset>();
        return c.Load(path(files::kCatalogue), error) ? &c : nullptr;
    }
    if (name == "people") {
        auto& p = on.AddComponent<game::CharacterListAssets>();
        return p.Load(path(files::kPeople), error) ? &p : nullptr;
    }
    if (name == "avatars") {
        auto& a = on.AddComponent<game::CharacterAvatarAsset>();
        return a.Load(path(files::kAvatars), SpriteFile, error) ? &a : nullptr;
    }
    if (name == "building-events") {
        auto& m = on.AddComponent<game::MapQnAData>();
        return m.Load(path(files::kBuildingEvents), error) ? &m : nullptr;
    }
    // An unknown name gives null with `error` untouched; the command rules that out beforehand
    // with KnownDataSet.
    return nullptr;
}

// These names must match the branches of LoadDataSet. A name added only here would pass the check
// and then fail with an empty error text; a name added only there would be refused as a usage
// error.
bool KnownDataSet(const std::string& name) {
    return name == "catalogue" || name == "people" || name == "avatars" || name == "building-events";
}

}  // namespace

int AssetToJsonCommand(const Args& args) {
    auto line = ParseCommandLine(args, {"--assets", "--data-dir", "--file"}, 1);
    // The name is checked before HandleUsage so that a misspelt set prints the usage and returns
    // kUsage: "poeple" gives "unknown data set 'poeple'". An error already found by the parser
    // keeps its own message.
    if (line.error.empty() && !line.words.empty() && !KnownDataSet(line.words[0]))
        line.error = "unknown data set '" + line.words[0] + "'";
    if (int code = HandleUsage(line, "asset-to-json", kHelpText); code >= 0) return code;
    // Made before the app and so destroyed after it, which keeps messages logged during the app's
    // teardown going through this log.
    ToolLog log("asset-to-json");
    engine::HeadlessApp app;
    engine::SceneObject* object = app.GetRuntime().CreateObject("AssetToJson");
    auto& tool = object->AddComponent<game::AssetToJson>();
    tool.dataFolder = line.Value("--data-dir", ".");
    // The component's own file name serves as the fallback when --file is absent.
    tool.fileName = line.Value("--file", tool.fileName);
    // Without a SET word nothing is loaded, and the export below still runs with `asset` as the
    // component set it up.
    if (!line.words.empty()) {
        std::string error;
        tool.asset = LoadDataSet(*object, line.words[0],
                                 line.Value("--assets", engine::AssetPaths::Root()), error);
        if (!tool.asset) {
            engine::Log::Error(error + ". Export aborted.");
            // The error just logged has been counted, so this returns kFailed.
            return log.ExitCode();
        }
    }
    // The call hands back no result here; a failure shows only as a logged error, which the exit
    // code then reflects.
    tool.OnExportButtonClick();
    return log.ExitCode();
}

}  // namespace tools
