#pragma once
// Silences standard error while it lives. The system libraries SDL probes print their own
// complaints there (ALSA on a machine without a sound card, the Wayland client without a
// session); the backend says what matters once, in the log, instead.
namespace engine::sdl {

class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace engine::sdl
