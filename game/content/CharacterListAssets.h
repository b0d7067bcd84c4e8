#pragma once
// The people list: every new teacher, principal and builder takes a copy of a person.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/serial/Fields.h"
#include "game/content/CharacterDetails.h"

namespace game {

class CharacterListAssets : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<CharacterDetails>> characterDetails;

    // A copy of a random person of that gender (or of either), or nothing.
    std::shared_ptr<CharacterDetails> GetRandomMaleName() const;
    std::shared_ptr<CharacterDetails> GetRandomFemaleName() const;
    std::shared_ptr<CharacterDetails> GetRandomAnyGenderName() const;

    // Reads the people file; false with the reason when it cannot.
    bool Load(const std::string& filePath, std::string& error);
};

// The people file's wrapper.
struct PeopleFile {
    std::vector<std::shared_ptr<CharacterDetails>> characterDetails;
};

}  // namespace game

template <>
struct engine::RecordFields<game::PeopleFile> {
    static constexpr auto List() {
        return std::tuple{Field("characterDetails", &game::PeopleFile::characterDetails)};
    }
};
