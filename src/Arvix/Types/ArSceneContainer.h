#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Types/ArTypeContainer.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/RefJson.h"

namespace Arvix::Types {

// One scene of the scenes database: its identifier record and the scene asset it designates.
class ArSceneContainer : public ArTypeContainer {
public:
    ArSceneContainer() = default;
    const engine::SceneRef& Scene() const { return _scene; }

private:
    engine::SceneRef _scene;

    BOOST_DESCRIBE_CLASS(ArSceneContainer, (ArTypeContainer), (), (), (_scene))
};

} // namespace Arvix::Types
