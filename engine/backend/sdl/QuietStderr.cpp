/*
 * Points file descriptor 2 at /dev/null for the object's lifetime, then restores it from a
 * duplicate, flushing stderr before each switch so buffered text goes where it was meant.
 */
#include "engine/backend/sdl/QuietStderr.h"

#include <cstdio>

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace engine::sdl {

QuietStderr::QuietStderr() {
#if defined(__unix__)
    std::fflush(stderr);
    saved_ = dup(2);
    int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, 2);
    if (null >= 0) close(null);
#endif
}

QuietStderr::~QuietStderr() {
#if defined(__unix__)
    std::fflush(stderr);
    if (saved_ >= 0) {
        dup2(saved_, 2);
        close(saved_);
    }
#endif
}

}  // namespace engine::sdl
