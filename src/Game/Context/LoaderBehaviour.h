#pragma once

#include <memory>
#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/RefJson.h"
#include "Engine/Scenes/SceneManager.h"
#include "Tq/Async/Routine.h"
#include "Tq/Async/Task.h"

namespace Game {

// The start of the game: waits for the player's consent, shows the loading animation, fetches
// the remote configuration when there is a connection, starts the social SDK, then loads the
// context scene and unloads its own scene.
class LoaderBehaviour : public engine::ComponentOf<LoaderBehaviour> {
public:
    engine::SceneRef contextScene;
    engine::Ref<engine::GameObject> _loadingAnimation;
    engine::Ref<engine::GameObject> gdprPopupObject;
    // The context scene's load, once started.
    std::shared_ptr<engine::SceneLoadOperation> operation;

    std::string_view TypeName() const override { return "LoaderBehaviour"; }
    void OnFirstFrame() override;

    BOOST_DESCRIBE_CLASS(LoaderBehaviour, (), (contextScene, _loadingAnimation, gdprPopupObject), (), ())

private:
    Tq::Async::Routine Run();
    Tq::Async::Task<> InitializeRemoteConfigAsync();
};

} // namespace Game
