// The people file, read as the game reads it.
#include "fuzz/Checks.h"
#include "game/content/CharacterListAssets.h"
#include "game/content/ContentFiles.h"

FUZZ_TARGET(people) {
    game::PeopleFile people;
    std::string error;
    if (game::ReadContentFile(fuzz::InputFile("people", "people.json", input), people, error))
        fuzz::ExpectStableStoredForm(people, 2);
}
