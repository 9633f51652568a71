#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Context/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/RunOptions.h"
#include "Engine/Platform/Runner.h"
#include "Game/Context/GameRegistration.h"
#include "Sample/SampleComponents.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    engine::RunOptions options;
    std::string error;
    const std::string program = argc > 0 ? argv[0] : "game";
    if (!engine::ParseRunOptions(args, options, error)) {
        std::fprintf(stderr, "game: %s\n%s", error.c_str(), engine::RunUsage(program).c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(engine::RunUsage(program).c_str(), stdout);
        return 0;
    }
    // Every engine area's state for this run; it goes, in reverse order, when main returns.
    engine::Engine context;
    sample::RegisterSampleComponents();
    Game::RegisterGameTypes();
    Game::StartAsyncLoops();
    // The game starts at the consent gate and loader unless another scene is asked for.
    if (options.scene.empty()) {
        const std::filesystem::path content =
            options.contentDir.empty() ? std::filesystem::path(GAME_CONTENT_DIR) : options.contentDir;
        options.scene = content / "scenes" / "loader.json";
    }
    engine::Runner runner(std::move(options));
    return runner.Run();
}
