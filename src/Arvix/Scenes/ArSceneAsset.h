#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/RefJson.h"

namespace Arvix::Scenes {

// A serialisable holder of a scene reference; reads as its scene path.
class ArSceneAsset {
public:
    ArSceneAsset() = default;

    const std::string& SceneName() const { return _sceneName; }
    const std::string& ScenePath() const { return _scenePath; }
    operator const std::string&() const { return _scenePath; }

private:
    // Meaningful to content tools only.
    engine::SceneRef _sceneAsset;
    std::string _sceneName;
    std::string _scenePath;

    BOOST_DESCRIBE_CLASS(ArSceneAsset, (), (), (), (_sceneAsset, _sceneName, _scenePath))
};

} // namespace Arvix::Scenes
