#pragma once
// A person: the identity a teacher, principal or builder takes from the people list.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "engine/serial/Fields.h"

namespace game {

enum class Gender : std::int32_t { Male = 0, Female = 1 };

struct CharacterDetails {
    std::optional<std::string> name;
    std::int32_t age = 0;
    Gender gender = Gender::Male;
};

}  // namespace game

template <>
struct engine::RecordFields<game::CharacterDetails> {
    static constexpr auto List() {
        using C = game::CharacterDetails;
        return std::tuple{Field("name", &C::name), Field("age", &C::age),
                          Field("gender", &C::gender)};
    }
};
