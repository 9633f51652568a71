/*
 * Turns the command line into a RunOptions, or into one message about the argument at fault. The
 * arguments are walked once from left to right; an option that takes a value also consumes the
 * argument after it, and numbers go through a strict whole-text parse. The check that involves two
 * options runs after the walk, so their order does not matter. Parsing stops at the first error,
 * which can leave the options partly filled.
 */
#include "Engine/Platform/RunOptions.h"

#include <charconv>
#include <type_traits>

#include <fmt/format.h>

#include "Engine/Core/Excerpt.h"
#include "Engine/Core/Log.h"

namespace engine {
namespace {

// Succeeds only when the whole text is a number that fits T: "12" passes, "12x" leaves ptr short
// of end, and an empty text or a too large number sets ec. from_chars takes no leading space or
// plus sign.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

} // namespace

std::string RunUsage(const std::string& program) {
    return fmt::format(
        "Usage: {} [options]\n"
        "  --headless             run without a window (also the default when there is no display)\n"
        "  --frames N             stop after N frames\n"
        "  --input FILE           replay scripted input from FILE (see docs/scripted-input.md)\n"
        "  --data-dir DIR         keep the saved preferences in DIR\n"
        "  --screenshot FILE      write a PNG of the last frame to FILE\n"
        "  --screenshot-frame N   take the screenshot at frame N instead of the last frame\n"
        "  --scene FILE           start from this scene file\n"
        "  --seed N               seed of the random source (headless runs use 0)\n"
        "  --log FILE             also write the log to FILE\n"
        "  --content DIR          read the game content from DIR\n"
        "  --physics-debug        draw the physics debug view (F1 toggles it)\n"
        "  --help                 show this text\n",
        program);
}

bool ParseRunOptions(const std::vector<std::string>& args, RunOptions& options, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            // A following argument that starts with two dashes counts as the next option, so
            // "--log --headless" reports a missing value. A single dash passes, which lets
            // "--frames -5" reach the number check and its own message.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = fmt::format("{} needs a value", arg);
                return false;
            }
            if (args[i + 1].empty()) {
                error = fmt::format("{} needs a value, not an empty one", arg);
                return false;
            }
            // Moving i on here keeps the main loop from reading the value as an option; arg still
            // refers to the option itself.
            out = args[++i];
            return true;
        };
        auto count = [&](auto& out, const char* what) {
            std::string text;
            if (!value(text)) return false;
            std::remove_reference_t<decltype(*out)> number{};
            bool negative = false;
            if constexpr (std::is_signed_v<decltype(number)>) negative = number < 0;
            // from_chars accepts a minus sign for signed types, so the first character is tested
            // as well; this turns down "-0" too. text is not empty here because value() refuses
            // that.
            if (!ParseNumber(text, number) || negative || (std::is_signed_v<decltype(number)> && text[0] == '-')) {
                error = fmt::format("{} needs {}, not '{}'", arg, what, Excerpt(text));
                return false;
            }
            out = number;
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--physics-debug") {
            options.physicsDebug = true;
        } else if (arg == "--frames") {
            if (!count(options.frames, "a whole number of frames")) return false;
            if (*options.frames == 0) {
                error = "--frames needs at least 1 frame, not 0";
                return false;
            }
        } else if (arg == "--screenshot-frame") {
            if (!count(options.screenshotFrame, "a frame number")) return false;
        } else if (arg == "--seed") {
            if (!count(options.seed, "a whole number")) return false;
        } else if (arg == "--input") {
            if (!value(text)) return false;
            options.inputFile = text;
        } else if (arg == "--data-dir") {
            if (!value(text)) return false;
            options.dataDir = text;
        } else if (arg == "--screenshot") {
            if (!value(text)) return false;
            options.screenshot = text;
        } else if (arg == "--scene") {
            if (!value(text)) return false;
            options.scene = text;
        } else if (arg == "--log") {
            if (!value(text)) return false;
            options.logFile = text;
        } else if (arg == "--content") {
            if (!value(text)) return false;
            options.contentDir = text;
        } else {
            error = fmt::format("unknown option '{}' (see --help)", Excerpt(arg));
            return false;
        }
    }
    // Checked after the loop because --screenshot may come later on the command line than
    // --screenshot-frame.
    if (options.screenshotFrame && options.screenshot.empty()) {
        error = "--screenshot-frame needs --screenshot FILE too";
        return false;
    }
    return true;
}

} // namespace engine
