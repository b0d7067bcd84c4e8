/*
 * Checks the people, the avatars and the art files they name, appending a Problem with file,
 * record and message for what it finds and carrying on, so one run lists as much as possible.
 * CheckPeopleAndAvatars reads only the loaded records, while CheckArt goes to disk and has the
 * caller's loader open each file. The two share no state and may run in either order. Record
 * checks are skipped when the matching has-flag of the ContentSet is unset, but the sweep of the
 * art folder runs either way.
 */
#include <filesystem>
#include <set>

#include "tools/validate/Checks.h"
#include "tools/validate/TextRules.h"

namespace tools {

namespace fs = std::filesystem;
using game::Gender;

namespace {

std::string AvatarName(const char* list, std::size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// The id set lives for one call, so ids must be unique within a list, while the same id in both
// avatar lists is not reported here.
void CheckAvatarList(const std::vector<std::shared_ptr<game::AvatarEntry>>& list, const char* name,
                     const std::string& file, std::vector<Problem>& problems) {
    std::set<int> ids;
    bool male = false, female = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& a = list[i];
        // A null slot is reported and left before anything dereferences it, and it counts towards
        // neither gender.
        if (!a) {
            problems.push_back({file, AvatarName(name, i), "the avatar is null"});
            continue;
        }
        std::string at = AvatarName(name, i) + " id " + std::to_string(a->avatarId);
        if (a->avatarSprites.empty()) problems.push_back({file, at, "has no sprites"});
        // insert returns false in second when the id was already there, so of three avatars with
        // id 7 the second and the third are reported.
        if (!ids.insert(a->avatarId).second) problems.push_back({file, at, "id used twice"});
        male |= a->gender == Gender::Male;
        female |= a->gender == Gender::Female;
        if (a->gender != Gender::Male && a->gender != Gender::Female)
            problems.push_back({file, at, "gender " + std::to_string(int(a->gender)) + " is neither 0 nor 1"});
        if (a->avatarId < 0) problems.push_back({file, at, "a negative id"});
    }
    // These come after the loop because they judge the list as a whole; an empty list gives both
    // messages.
    if (!male) problems.push_back({file, name, "no male avatar"});
    if (!female) problems.push_back({file, name, "no female avatar"});
}

void CheckPrincipalAvatar(const std::shared_ptr<game::AvatarEntry>& a, const char* name,
                          Gender gender, const std::string& file, std::vector<Problem>& problems) {
    if (!a) {
        problems.push_back({file, name, "missing"});
        return;
    }
    if (a->avatarSprites.empty()) problems.push_back({file, name, "has no sprites"});
    if (a->gender != gender) problems.push_back({file, name, "has the other gender"});
}

}  // namespace

void CheckPeopleAndAvatars(const ContentSet& set, std::vector<Problem>& problems) {
    if (set.hasPeople) {
        const std::string file = set.PeoplePath();
        bool male = false, female = false;
        for (std::size_t i = 0; i < set.people.characterDetails.size(); ++i) {
            const auto& p = set.people.characterDetails[i];
            std::string at = "characterDetails[" + std::to_string(i) + "]";
            if (!p) {
                problems.push_back({file, at, "the person is null"});
                continue;
            }
            // The name joins the label before the text check runs, so its messages read like
            // "characterDetails[3] Ann" rather than a bare index.
            if (p->name) at += " " + *p->name;
            if (!p->name || p->name->empty())
                problems.push_back({file, at, "has no name"});
            else
                CheckShownText(*p->name, "name", 24, [&](const std::string& m) { problems.push_back({file, at, m}); });
            // Both ends are allowed: 22 and 58 pass, 21 and 59 are reported.
            if (p->age < 22 || p->age > 58) problems.push_back({file, at, "age outside 22 to 58"});
            male |= p->gender == Gender::Male;
            female |= p->gender == Gender::Female;
            if (p->gender != Gender::Male && p->gender != Gender::Female)
                problems.push_back({file, at, "gender is neither 0 nor 1"});
        }
        // The record is left blank because the complaint is about the whole file, not one person.
        if (!male || !female) problems.push_back({file, "", "needs people of both genders"});
    }
    if (set.hasAvatars) {
        const std::string file = set.AvatarsPath();
        CheckAvatarList(set.avatars.allAvatars, "allAvatars", file, problems);
        CheckAvatarList(set.avatars.allBuilderAvatar, "allBuilderAvatar", file, problems);
        CheckPrincipalAvatar(set.avatars.principaMaleAvater, "principaMaleAvater", Gender::Male, file,
                             problems);
        CheckPrincipalAvatar(set.avatars.principaFemaleAvater, "principaFemaleAvater",
                             Gender::Female, file, problems);
        // Principal records store the principal avatar's id; it must not also name a
        // teacher avatar, or a principal could show a teacher's face.
        std::set<int> teacherIds;
        // The ids are gathered from the whole teacher list first, since the test below needs the
        // complete set. Null entries were already reported by CheckAvatarList.
        for (const auto& a : set.avatars.allAvatars)
            if (a) teacherIds.insert(a->avatarId);
        // The loop takes the addresses of the two shared pointers, so p itself is never null but
        // *p may be, and must be tested before its id is read.
        for (const auto* p : {&set.avatars.principaMaleAvater, &set.avatars.principaFemaleAvater})
            if (*p && teacherIds.count((*p)->avatarId))
                problems.push_back({file, "principal avatar id " + std::to_string((*p)->avatarId),
                                    "also names a teacher avatar"});
    }
}

void CheckArt(const ContentSet& set, const ArtLoader& load, std::vector<Problem>& problems) {
    // Holds the paths already looked at, so a sprite shared by several avatars is loaded once and
    // a bad file is reported once, under the first record that names it.
    std::set<std::string> checked;
    auto check = [&](const std::string& relative, const std::string& file, const std::string& record) {
        std::string path = set.dir + "/" + relative;
        if (!checked.insert(path).second) return;
        std::string error;
        // Existence is tested first, so the loader only gets paths of regular files and a missing
        // file has its own message.
        if (!fs::is_regular_file(path))
            problems.push_back({file, record, "art file " + relative + " does not exist"});
        else if (!load(path, error))
            problems.push_back({file, record, "art file " + relative + " does not load: " + error});
    };
    if (set.hasAvatars) {
        const std::string file = set.AvatarsPath();
        auto each = [&](const std::shared_ptr<game::AvatarEntry>& a, const std::string& record) {
            if (!a) return;
            for (const auto& s : a->avatarSprites) check(s, file, record);
        };
        for (std::size_t i = 0; i < set.avatars.allAvatars.size(); ++i)
            each(set.avatars.allAvatars[i], AvatarName("allAvatars", i));
        for (std::size_t i = 0; i < set.avatars.allBuilderAvatar.size(); ++i)
            each(set.avatars.allBuilderAvatar[i], AvatarName("allBuilderAvatar", i));
        each(set.avatars.principaMaleAvater, "principaMaleAvater");
        each(set.avatars.principaFemaleAvater, "principaFemaleAvater");
    }
    // The sweep comes last so that a broken file used by an avatar is reported under that avatar.
    // It adds the SVG files no avatar names; their paths are made relative to the content folder,
    // as "art/x.svg", the form check expects.
    fs::path art = fs::path(set.dir) / "art";
    if (fs::is_directory(art))
        for (const auto& entry : fs::recursive_directory_iterator(art))
            if (entry.is_regular_file() && entry.path().extension() == ".svg")
                check(fs::relative(entry.path(), set.dir).string(), entry.path().string(), "");
}

}  // namespace tools
