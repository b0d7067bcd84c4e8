// The building events file, read as the game reads it.
#include "fuzz/Checks.h"
#include "game/content/ContentFiles.h"
#include "game/content/MapQnAData.h"

FUZZ_TARGET(building_events) {
    game::BuildingEventsFile events;
    std::string error;
    if (game::ReadContentFile(fuzz::InputFile("building_events", "building_events.json", input), events, error))
        fuzz::ExpectStableStoredForm(events, 2);
}
