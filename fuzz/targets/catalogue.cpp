// The teacher catalogue file, read as the game reads it.
#include "fuzz/Checks.h"
#include "game/content/ContentFiles.h"
#include "game/content/SubjectStatdnQnADataAsset.h"

FUZZ_TARGET(catalogue) {
    game::ExportData data;
    std::string error;
    if (game::ReadContentFile(fuzz::InputFile("catalogue", "catalogue.json", input), data, error))
        fuzz::ExpectStableStoredForm(data, 2);
}
