/*
 * Hands addresses to the system's browser, logging failures, and switches the screen saver to
 * match the sleep time-out.
 */
#include "engine/backend/sdl/SdlServices.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine::sdl {

bool SdlBrowser::Open(const std::string& url) {
    // Zero means the request was accepted, not that a page loaded.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Error(std::string("browser: ") + SDL_GetError());
    return false;
}

void SdlAppInfo::OnSleepTimeoutChanged() {
    if (SleepTimeout() == kNeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace engine::sdl
