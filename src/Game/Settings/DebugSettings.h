#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/RootObject.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/RefJson.h"

namespace Game {

// What debug mode adds at start-up: a scene and objects created from templates.
class DebugSettings : public engine::DataAsset, public virtual engine::RootObject {
public:
    const engine::SceneRef& DebugScene() const { return debugScene; }
    // Object templates, created in order.
    const std::vector<engine::Ref<engine::GameObject>>& DebugObjectAssetReferences() const {
        return debugObjectAssetReferences;
    }

private:
    engine::SceneRef debugScene;
    std::vector<engine::Ref<engine::GameObject>> debugObjectAssetReferences;

    BOOST_DESCRIBE_CLASS(DebugSettings, (), (), (), (debugScene, debugObjectAssetReferences))
};

} // namespace Game
