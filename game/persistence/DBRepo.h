#pragma once
// The repository the game calls for its resources, flags and saved records.
#include <cstdint>
#include <optional>
#include <string>

#include "game/persistence/RecordSavers.h"

namespace game {

struct DBRepo {
    static std::int32_t GetQnASequenceNumber();
    static void SetQnASequenceNumber(std::int32_t curruntSequenceNo);

    // Cash, enrolment and prestige are stored as number texts. A text that is absent
    // or not a number reads as 0; a damaged one is first kept under a backup key.
    static double GetCash();
    static void SetCash(double coinAmount);
    static double GetEnroll();
    static void SetEnroll(double enrollAmount);
    static double GetPrestige();
    // Truncated toward zero, then held within -100 to 100.
    static void SetPrestige(double perstigeAmount);

    static std::string GetSchoolName();
    static void SetSchoolName(const std::string& name);

    static void SaveCharacterListData(const TeacherList& data);
    static std::optional<TeacherList> GetCharacterListData();
    static void SaveDate(const DateS& dateS);
    static std::optional<DateS> GetSavedDate();
    static void SaveBuildingListData(const BuildingList& data);
    static std::optional<BuildingList> GetBuildingListData();

    static bool GetCanSaveData();
    static bool SetCanSaveData(bool flag);
    static bool CanInterectButton();
    static bool SetCanInterectButton(bool flag);
    static void SetPlayerConsent(bool flag);
};

// The first start's resources, stored unless FIRST_STARTUP is set. A store that holds
// cash, enrolment or prestige already is no first start whatever the flag says: those
// are kept (only the absent ones get their first value), the damaged flag is logged,
// and the flag is written back as set.
void StoreFirstStartResources(double cash, double enroll, double prestige);

// The number text of a stored amount: the shortest text that reads back as the value.
std::string AmountText(double value);
// The value of a stored amount text, or nothing when it is not a finite number.
std::optional<double> ParseAmount(std::string_view text);

}  // namespace game
