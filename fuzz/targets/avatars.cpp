// The avatars file, read as the game reads it.
#include "fuzz/Checks.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/content/ContentFiles.h"

FUZZ_TARGET(avatars) {
    game::AvatarFile avatars;
    std::string error;
    if (game::ReadContentFile(fuzz::InputFile("avatars", "avatars.json", input), avatars, error))
        fuzz::ExpectStableStoredForm(avatars, 2);
}
