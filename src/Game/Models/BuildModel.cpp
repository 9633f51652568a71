#include "Game/Models/BuildModel.h"

#include <fmt/format.h>

#include "Engine/Loop/Application.h"

namespace Game {

std::string BuildModel::Version() const {
    constexpr std::size_t ShortHashLength = 7;
    // A hash of seven characters or fewer, "NONE" and the empty one among them, is used whole
    // rather than failing.
    const std::string commit = Commit_Hash.substr(0, ShortHashLength);
    return fmt::format("#{}_{}_{}_{}_{}", Build_Machine_Number, Build_Machine_Branch, commit,
                       engine::Application::Version(), BUILD_NUMBER);
}

} // namespace Game
