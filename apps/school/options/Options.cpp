/*
 * Turns the command-line arguments into an Options value and supplies the usage text. Parsing has
 * two stages: a loop reads the arguments from left to right and checks each value on its own, then
 * a block after the loop checks which options need or exclude one another. The outcome is reported
 * through ParseResult::error, so a caller has to look at that before using the options, which may
 * be partly filled when it is set. The number helpers accept a value only when the whole text is a
 * number.
 */
#include "apps/school/options/Options.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {

// from_chars skips no spaces and takes no sign here, and the test on ptr refuses leftovers: "12x"
// stops at the x and fails. Empty text fails as well, and so does 4294967296, one past the range.
// After a false return `out` may already hold a number, as it does for "12x".
bool ParseUint(const std::string& text, std::uint32_t& out) {
    auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// from_chars also reads "inf" and "nan" as doubles, which is why isfinite is tested. Fractions and
// exponents pass, so "1e3" gives 1000, and zero is accepted; a caller that cannot use zero must
// refuse it itself.
bool ParseSeconds(const std::string& text, double& out) {
    auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0;
}

}  // namespace

bool IsAutoplayPolicy(const std::string& name) { return name == "first" || name == "best" || name == "random"; }

std::string UsageText() {
    return "Usage: school [options]\n"
           "  --headless            run without a window, game time as fast as possible\n"
           "  --frame-time SECONDS  with --headless: game time each frame steps (default 0.01,\n"
           "                        the game's own 100 frames a second; at most 1)\n"
           "  --data-dir DIR        keep progress in DIR instead of the per-user folder\n"
           "  --seed N              seed the random source (a whole number)\n"
           "  --quit-after SECONDS  quit after this much game time\n"
           "  --screenshot FILE     with --quit-after: save that frame as PNG and quit\n"
           "  --renderer auto       let SDL pick the renderer, hardware when it can (default)\n"
           "  --renderer software   draw with the software renderer\n"
           "  --autoplay            let the bot play, through the same taps a player makes\n"
           "  --policy NAME         with --autoplay: answer life events first, best or random\n"
           "                        (default first)\n"
           "  --report FILE         with --autoplay: write the bot's JSON report at the end\n"
           "  --read-wpm N          with --autoplay: keep each popup open as long as reading\n"
           "                        its words takes at N words a minute (default 230;\n"
           "                        0: press as soon as it can)\n"
           "  --scene NAME          open the scene NAME: game (the default) or\n"
           "                        hierarchy-sample (the sample chart of a whole school)\n"
           "  --developer           add the developer's cheat scene (from the settings)\n"
           "  --verbose             write debug lines to the log as well\n"
           "  --help                show this text\n";
}

// A repeated option overwrites the earlier one, so the last wins. The first bad argument ends the
// parse at once, while --help does not: arguments after it are still read and can still set an
// error.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    // The defaults "first" and 230 are valid values, so the options alone cannot show whether the
    // player typed them. These flags let the checks at the end tell.
    bool policyGiven = false;
    bool readWpmGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves `i` past it, so the loop does not read it
        // as an option. It is taken whatever it looks like: "--data-dir --headless" names a folder
        // called "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--developer") {
            o.developer = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return r;
            // An empty dataDir means the per-user folder, so an empty value would otherwise pass
            // for the option not being given.
            if (o.dataDir.empty()) {
                r.error = "--data-dir needs a folder";
                return r;
            }
        } else if (a == "--seed") {
            if (!value(v)) return r;
            std::uint32_t seed = 0;
            if (!ParseUint(v, seed)) {
                r.error = "--seed takes a whole number from 0 to 4294967295, not '" + v + "'";
                return r;
            }
            o.seed = seed;
        } else if (a == "--quit-after") {
            if (!value(v)) return r;
            double s = 0;
            if (!ParseSeconds(v, s)) {
                r.error = "--quit-after takes a number of seconds, not '" + v + "'";
                return r;
            }
            // Zero is kept as a real value: the optional then holds 0 and still counts as given in
            // the --screenshot check below.
            o.quitAfter = s;
        } else if (a == "--frame-time") {
            if (!value(v)) return r;
            // A frame longer than a second would fold the once-a-second rules together.
            double s = 0;
            // ParseSeconds lets zero through, so it is refused here: 0.01 and 1 pass, 0 and 1.5 do
            // not.
            if (!ParseSeconds(v, s) || s <= 0 || s > 1) {
                r.error = "--frame-time takes seconds above 0 and at most 1, not '" + v + "'";
                return r;
            }
            o.frameTime = s;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
        } else if (a == "--renderer") {
            if (!value(o.renderer)) return r;
            if (o.renderer != "software" && o.renderer != "auto") {
                r.error = "--renderer takes software or auto, not '" + o.renderer + "'";
                return r;
            }
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--policy") {
            if (!value(o.policy)) return r;
            if (!IsAutoplayPolicy(o.policy)) {
                r.error = "--policy takes first, best or random, not '" + o.policy + "'";
                return r;
            }
            policyGiven = true;
        } else if (a == "--read-wpm") {
            // ParseSeconds serves here for its number rules alone: finite, not negative, nothing
            // left over. Zero is valid and turns the reading time off.
            if (!value(v)) return r;
            // Faster than anybody reads is allowed (a quick check); the minimum dwell holds.
            if (!ParseSeconds(v, o.readWpm) || o.readWpm > 100000) {
                r.error = "--read-wpm takes a number of words a minute from 0 to 100000, not '" + v + "'";
                return r;
            }
            readWpmGiven = true;
        } else if (a == "--report") {
            if (!value(o.report)) return r;
            if (o.report.empty()) {
                r.error = "--report needs a file";
                return r;
            }
        } else if (a == "--scene") {
            if (!value(o.scene)) return r;
            if (o.scene != kGameScene && o.scene != kHierarchySampleScene) {
                r.error = std::string("--scene takes ") + kGameScene + " or " + kHierarchySampleScene +
                          ", not '" + o.scene + "'";
                return r;
            }
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    // These checks wait until every argument is read, so order does not matter: "--policy best
    // --autoplay" is fine. None of them returns, so when several fail the last message stands:
    // --screenshot with --headless and no --quit-after reports the missing window.
    if (!o.screenshot.empty() && !o.quitAfter) r.error = "--screenshot needs --quit-after";
    if (!o.screenshot.empty() && o.headless) r.error = "--screenshot needs a window, not --headless";
    if (o.frameTime && !o.headless) r.error = "--frame-time needs --headless";
    if (policyGiven && !o.autoplay) r.error = "--policy needs --autoplay";
    if (readWpmGiven && !o.autoplay) r.error = "--read-wpm needs --autoplay";
    if (!o.report.empty() && !o.autoplay) r.error = "--report needs --autoplay";
    return r;
}

}  // namespace app
