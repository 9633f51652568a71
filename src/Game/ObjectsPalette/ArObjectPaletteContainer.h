#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"

namespace Game {

// A palette entry as a database stores it: a template and its icon (a texture's content id).
class ArObjectPaletteContainer {
public:
    const std::string& Name() const { return name; }
    const engine::Ref<engine::GameObject>& GameObjectReference() const { return gameObjectReference; }
    const std::string& ObjectIconReference() const { return objectIconReference; }

private:
    std::string name;
    engine::Ref<engine::GameObject> gameObjectReference;
    std::string objectIconReference;

    BOOST_DESCRIBE_CLASS(ArObjectPaletteContainer, (), (), (), (name, gameObjectReference, objectIconReference))
};

} // namespace Game
