#pragma once
// A line of what the game shows of its progress, every quarter of a game second, for the
// crash tests: they kill the game and compare what a restart shows with the last lines
// before the kill. On only when SCHOOL_PROGRESS_TRACE names a file; lines are appended
// with one system write each, so a killed game loses none it wrote.
//
//   <game seconds> <date as shown> <figures on the chart> <highest grade>
//   <buildings bought on the map> <stored cash>
#include <string>

namespace engine {
class Runtime;
}

namespace app::autoplay {

class ProgressTrace {
public:
    ProgressTrace();
    ~ProgressTrace();
    ProgressTrace(const ProgressTrace&) = delete;
    ProgressTrace& operator=(const ProgressTrace&) = delete;

    void Frame(engine::Runtime& runtime, double now);

    static constexpr double kEvery = 0.25;

private:
    int fd_ = -1;
    double nextAt_ = 0;
};

}  // namespace app::autoplay
