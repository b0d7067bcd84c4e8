#pragma once
// A display for the window tests: the one in DISPLAY when there is one, else a private
// Xvfb server on a free display number (Xvfb picks it and reports it through a pipe).
// The server ends with the test process, even when that one crashes.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace test {

class XvfbDisplay {
public:
    // The display to use, or empty with the reason in `error`.
    static const std::string& Get(std::string* error = nullptr) {
        static XvfbDisplay display;
        if (error) *error = display.error_;
        return display.name_;
    }

private:
    XvfbDisplay() {
        if (const char* d = std::getenv("DISPLAY"); d && *d) {
            name_ = d;
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            error_ = "no pipe for Xvfb";
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            // -noreset: by default the server resets when its last client leaves, and a
            // window opened during that reset finds no display.
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (pid_ < 0) {
            close(fds[0]);
            error_ = "cannot start Xvfb";
            return;
        }
        // Xvfb writes the display number once it takes connections.
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) {
            error_ = "Xvfb did not start (is the xvfb package installed?)";
            return;
        }
        name_ = ":" + number;
        setenv("DISPLAY", name_.c_str(), 1);
    }
    ~XvfbDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }

    std::string name_;
    std::string error_;
    pid_t pid_ = -1;
};

}  // namespace test
