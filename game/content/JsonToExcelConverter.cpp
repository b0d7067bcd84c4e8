/*
 * Converts a JSON file of kinds into comma-separated text: the path is built and checked, the
 * records are read into a wrapper, and the text that TableText builds in memory is written out. A
 * step that fails logs an error and ends the conversion, so the output file is not touched until
 * the input has been parsed.
 */
#include "game/content/JsonToExcelConverter.h"

#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "game/content/ContentFiles.h"
#include "game/content/ToolFiles.h"

namespace game {
namespace {

// A number as a spreadsheet reads it: shortest round-trip text, whole numbers bare.
std::string Plain(float value) {
    std::string text = engine::FloatText(value);
    // Cuts only a trailing ".0": "12.0" becomes "12", while "0.375" stays as it is. The size test
    // comes first so that size() - 2 cannot wrap around on shorter text.
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
    return text;
}

const char* Flag(bool value) { return value ? "True" : "False"; }

const char* CategoryName(SchoolCatagory category) {
    switch (category) {
        case SchoolCatagory::ELEMENTARY_SCHOOL: return "ELEMENTARY_SCHOOL";
        case SchoolCatagory::JUNIOR_HIGH: return "JUNIOR_HIGH";
        case SchoolCatagory::SENIOR_HIGH: return "SENIOR_HIGH";
    }
    // Reached when the stored number matches no enumerator. CategoryText takes the empty text as
    // its cue to print the number instead, so a value of 7 appears as "7".
    return "";
}

std::string CategoryText(SchoolCatagory category) {
    const char* name = CategoryName(category);
    return *name ? name : std::to_string(static_cast<int>(category));
}

}  // namespace

std::string TableText(const KindList& kinds) {
    std::ostringstream out;
    out << "IQ,Persona,Skill,IncomePerSec,EnrollPerSec,IsPrinciple,JobTitle,IsTaken,"
           "SchoolCategory,Description,CurrentQnAIndex\n";
    for (const auto& kind : kinds) {
        if (!kind) continue;
        // The order here has to follow the header's eleven names, since nothing else ties a value
        // to its column.
        out << Plain(kind->iQ) << ',' << Plain(kind->persona) << ',' << Plain(kind->skill) << ','
            << Plain(kind->incomePerSec) << ',' << Plain(kind->enrollPerSec) << ','
            << Flag(kind->isPrinciple) << ',' << kind->jobTitle << ',' << Flag(kind->isTaken)
            << ',' << CategoryText(kind->schoolCatagory) << ',' << kind->decriptions << ','
            << kind->curruntQnAIndex << '\n';
        // Event and answer lines are indented and labelled, so they do not follow the header's
        // columns.
        for (const auto& event : kind->QnAList) {
            if (!event) continue;
            out << "  QnA: " << event->qnaSequenceNo << ", " << event->title << ", "
                << event->question << '\n';
            for (const auto& r : event->resultsNrewards) {
                if (!r) continue;
                out << "    Answer: " << r->result << ", IQReward: " << r->iQReward
                    << ", PersonaReward: " << r->personaReward << ", SkillReward: " << r->skillReward
                    << ", IncomePerSec: " << Plain(r->incomePerSec)
                    << ", EnrollPerSec: " << Plain(r->enrollPerSec)
                    << ", PrestigeImpact: " << r->prestigeTotalImpact
                    << ", EnrollImpact: " << r->enrollTotalImpact
                    << ", CashImpact: " << r->cashTotalImpact << '\n';
            }
        }
    }
    return out.str();
}

void JsonToExcelConverter::ConvertJsonToCsv() {
    std::string path = DataFolderPath(dataFolder, jsonFileName);
    if (!std::filesystem::is_regular_file(path)) {
        engine::Log::Error("JSON file not found at path: " + path);
        return;
    }
    SubjectStatsWrapper data;
    std::string error;
    if (!ReadContentFile(path, data, error)) {
        engine::Log::Error("Failed to parse JSON! " + error);
        return;
    }
    // An empty list passes this check and yields a table with the header alone.
    if (!data.subjectStatsnQnAData) {
        engine::Log::Error("Failed to parse JSON! " + path + " has no subjectStatsnQnAData list");
        return;
    }
    std::string output = DataFolderPath(dataFolder, outputFileName);
    if (!WriteToolFile(output, TableText(*data.subjectStatsnQnAData), error)) {
        engine::Log::Error(error);
        return;
    }
    engine::Log::Info("CSV successfully created at: " + output);
}

}  // namespace game
