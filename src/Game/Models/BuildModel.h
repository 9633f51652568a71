#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "Engine/Scenes/Assets.h"
#include "Game/Models/IBuildVersion.h"

namespace Game {

// What the build process records about a build.
class BuildModel : public engine::DataAsset, public IBuildVersion {
public:
    std::string Build_Machine_Number = "NONE";
    std::string Build_Machine_Branch = "NONE";
    std::string Commit_Hash = "NONE";
    int BUILD_NUMBER = 0;

    // "#<machine number>_<branch>_<commit>_<application version>_<build number>". The commit is
    // its first seven characters; an empty hash, "NONE", or one of seven characters or fewer is
    // used whole.
    std::string Version() const override;

    BOOST_DESCRIBE_CLASS(BuildModel, (), (Build_Machine_Number, Build_Machine_Branch, Commit_Hash, BUILD_NUMBER), (),
                         ())
};

} // namespace Game
