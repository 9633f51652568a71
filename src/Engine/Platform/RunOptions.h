#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What the game executable was asked to do.
struct RunOptions {
    bool headless = false;
    std::optional<int> frames;        // stop after this many frames
    std::filesystem::path inputFile;  // scripted input
    std::filesystem::path dataDir;    // preference store folder; empty: the user's data folder
    std::filesystem::path screenshot; // PNG of the last (or the chosen) frame
    std::optional<int> screenshotFrame;
    std::filesystem::path scene; // start from this scene file
    std::filesystem::path logFile;
    std::filesystem::path contentDir; // empty: the built-in content folder
    std::optional<std::uint32_t> seed;
    bool physicsDebug = false; // draw the physics debug view from the start
    bool help = false;
};

// Reads the command line. On a bad option returns false with a message saying what to fix.
bool ParseRunOptions(const std::vector<std::string>& args, RunOptions& options, std::string& error);
std::string RunUsage(const std::string& program);

} // namespace engine
