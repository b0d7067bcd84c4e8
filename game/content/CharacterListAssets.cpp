/*
 * Holds the people list and hands out random persons from it, filtered by gender. The three
 * getters differ only in the test they pass to PickCopy, and Load replaces the whole list or, on
 * failure, leaves it as it was.
 */
#include "game/content/CharacterListAssets.h"

#include "engine/core/Random.h"
#include "game/content/ContentFiles.h"

namespace game {

namespace {

template <class Match>
std::shared_ptr<CharacterDetails> PickCopy(
    const std::vector<std::shared_ptr<CharacterDetails>>& people, Match match) {
    // Plain pointers into the list, good only for the length of this call.
    std::vector<const CharacterDetails*> pool;
    for (const auto& p : people)
        if (p && match(p->gender)) pool.push_back(p.get());
    if (pool.empty()) return nullptr;
    const CharacterDetails* picked = pool[std::size_t(engine::Random::Range(0, int(pool.size())))];
    // A fresh copy, so changing the person handed out does not alter the list.
    return std::make_shared<CharacterDetails>(*picked);
}

}  // namespace

std::shared_ptr<CharacterDetails> CharacterListAssets::GetRandomMaleName() const {
    return PickCopy(characterDetails, [](Gender g) { return g == Gender::Male; });
}
std::shared_ptr<CharacterDetails> CharacterListAssets::GetRandomFemaleName() const {
    return PickCopy(characterDetails, [](Gender g) { return g == Gender::Female; });
}
// Still tests the gender, so a record with a value outside the two is passed over.
std::shared_ptr<CharacterDetails> CharacterListAssets::GetRandomAnyGenderName() const {
    return PickCopy(characterDetails,
                    [](Gender g) { return g == Gender::Male || g == Gender::Female; });
}

bool CharacterListAssets::Load(const std::string& filePath, std::string& error) {
    PeopleFile file;
    if (!ReadContentFile(filePath, file, error)) return false;
    characterDetails = std::move(file.characterDetails);
    return true;
}

}  // namespace game
