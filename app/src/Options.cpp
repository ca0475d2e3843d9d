/*
 * Turns the command line into an Options value and keeps the help text for the same options.
 * ParseOptions walks the words from left to right; an option with a value also consumes the next
 * word, and numbers pass through ParseNumber. The first bad word ends the walk with a message,
 * while out keeps whatever earlier words set. When an option is repeated, the later value wins.
 * How options combine is left to main, where --frames, for example, takes precedence over
 * --seconds.
 */
#include "Options.hpp"

#include <charconv>
#include <cmath>

namespace {

// The limit also stands as plain text in Usage and in the --seconds message, so the three must
// change together.
constexpr double kMaxSeconds = 1e6;

// True only if the whole text is one number. For "12x", from_chars stops at the x, short of end,
// so the result is false although out already holds 12; callers store the number only after
// success.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

const char* Usage() {
    return "usage: holdout [options]\n"
           "  --headless          run without a window\n"
           "  --fixed-step        in a window, step the game 1/60 s a frame however long drawing takes,\n"
           "                      so a --script plays as it does headless (not paced to real time)\n"
           "  --size WxH          window size in pixels (default 1280x720; 720x1280 for a phone)\n"
           "  --screenshot F.png  draw with fixed frame timing in a hidden window, then write the\n"
           "                      last frame to F.png (after --frames N, default 1; needs a display)\n"
           "  --seconds S         stop after S seconds of game (unscaled) time, 0 to 1000000\n"
           "  --frames N          stop after N frames\n"
           "  --data-dir DIR      persistent data folder (default: the user's data folder)\n"
           "  --content-dir DIR   the content folder (default: the one beside the sources)\n"
           "  --seed N            seed of the random numbers\n"
           "  --log-file F        append the log to F\n"
           "  --report F          write a JSON summary of the run to F at exit\n"
           "  --script F          replay the timed input events of the JSON file F\n"
           "  --verbose           echo the log to stderr\n"
           "  --help              this text\n";
}

std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop's own ++i then steps past it.
        auto value = [&](std::string& v) -> bool {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--fixed-step") {
            out.fixedStep = true;
        } else if (a == "--verbose") {
            out.verbose = true;
        } else if (a == "--seconds") {
            double s = 0;
            // from_chars takes "nan" and "inf": neither is a length of run.
            if (!value(v) || !ParseNumber(v, s) || !std::isfinite(s) || s < 0 || s > kMaxSeconds)
                return "--seconds needs a number of seconds from 0 to 1000000";
            out.seconds = s;
        } else if (a == "--frames") {
            int n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0) return "--frames needs a number of frames";
            out.frames = n;
        } else if (a == "--seed") {
            unsigned n = 0;
            // from_chars takes no minus sign for an unsigned type, so -1 is refused instead of
            // wrapping round.
            if (!value(v) || !ParseNumber(v, n)) return "--seed needs a whole number";
            out.seed = n;
        } else if (a == "--data-dir") {
            // main reads an empty string as the option not being given, so an empty value is an
            // error here and in the other path options.
            if (!value(out.dataDir) || out.dataDir.empty()) return "--data-dir needs a folder";
        } else if (a == "--content-dir") {
            if (!value(out.contentDir) || out.contentDir.empty()) return "--content-dir needs a folder";
        } else if (a == "--log-file") {
            if (!value(out.logFile) || out.logFile.empty()) return "--log-file needs a file";
        } else if (a == "--script") {
            if (!value(out.scriptFile) || out.scriptFile.empty()) return "--script needs a file";
        } else if (a == "--screenshot") {
            if (!value(out.screenshotFile) || out.screenshotFile.empty()) return "--screenshot needs a file";
        } else if (a == "--size") {
            // For 1280x720 the x is at 4, which splits off 1280 and 720. The npos test has to come
            // first: npos + 1 wraps to 0 and would read the whole text as the height.
            auto x = value(v) ? v.find('x') : std::string::npos;
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) ||
                w < 1 || h < 1 || w > 16384 || h > 16384)
                return "--size needs WIDTHxHEIGHT in pixels";
            out.size = std::make_pair(w, h);
        } else if (a == "--report") {
            if (!value(out.reportFile) || out.reportFile.empty()) return "--report needs a file";
        } else {
            return "unknown option: " + a;
        }
    }
    return std::nullopt;
}
