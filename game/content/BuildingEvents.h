/*
 * Describes the events of each kind of building and gives the serialiser their field names. A
 * BuildingQnAData groups the events of one building type, and each event carries its question,
 * answers and results.
 */
#pragma once
// The events a bought building puts to the principal.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/serial/Fields.h"
#include "game/content/BuildingType.h"
#include "game/content/TeacherKind.h"

namespace game {

struct BuildingQnA {
    std::int32_t qnaSequenceNo = 0;
    std::string title;
    std::string question;
    std::vector<std::string> answers;
    std::vector<std::shared_ptr<ResultnReward>> resultsNrewards;
};

struct BuildingQnAData {
    BuildingType buildingType = BuildingType::none;
    // Held by shared pointer, so a copy of this record shares its events with the original, and a
    // change through one shows in the other.
    std::vector<std::shared_ptr<BuildingQnA>> QnAList;
};

}  // namespace game

template <>
struct engine::RecordFields<game::BuildingQnA> {
    static constexpr auto List() {
        using B = game::BuildingQnA;
        // These keys must match the authored JSON, capitals included.
        return std::tuple{Field("qnaSequenceNo", &B::qnaSequenceNo), Field("title", &B::title),
                          Field("question", &B::question), Field("answers", &B::answers),
                          Field("resultsNrewards", &B::resultsNrewards)};
    }
};

template <>
struct engine::RecordFields<game::BuildingQnAData> {
    static constexpr auto List() {
        using B = game::BuildingQnAData;
        return std::tuple{Field("buildingType", &B::buildingType),
                          Field("QnAList", &B::QnAList)};
    }
};
