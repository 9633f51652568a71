/*
 * Builds the engine's area states in a fixed order and tears them down in reverse. Other code can
 * hand further states to Attach; those belong to the engine too and are destroyed before the
 * areas, with a second pass for late arrivals. Game objects go before both, while every area they
 * might use still exists.
 */
#include "Engine/Context/Engine.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Flow/FlowGraphAssets.h"
#include "Engine/Flow/FlowGraphRunner.h"
#include "Engine/Graphics/Debug.h"
#include "Engine/Graphics/SortingLayers.h"
#include "Engine/Input/Input.h"
#include "Engine/Loop/Application.h"
#include "Engine/Loop/AsyncOperation.h"
#include "Engine/Loop/Clock.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Loop/MainThread.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Random.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Objects/Scene.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/Prefabs.h"
#include "Engine/Sdk/Sdk.h"
#include "Engine/UI/UI.h"

namespace engine {

// Position in this list also decides lifetime: a state added later is destroyed earlier, so an
// area whose end needs another must come after it.
Engine::Engine() {
    _areas.push_back(Application::NewState());
    _areas.push_back(Random::NewState());
    _areas.push_back(Clock::NewState());
    _areas.push_back(MainThread::NewState());
    _areas.push_back(Input::NewState());
    _areas.push_back(Prefs::NewState());
    _areas.push_back(SceneRegistry::NewState());
    _areas.push_back(std::make_unique<ObjectSystem>());
    _areas.push_back(Time::NewState());
    _areas.push_back(AsyncScheduler::NewState());
    _areas.push_back(std::make_unique<MainLoop>());
    _areas.push_back(AssetIndex::NewState());
    _areas.push_back(Assets::NewState());
    _areas.push_back(Prefabs::NewState());
    _areas.push_back(SortingLayers::NewState());
    _areas.push_back(Debug::NewState());
    _areas.push_back(Physics2D::NewState());
    _areas.push_back(PhysicsWorld::NewState());
    _areas.push_back(UI::NewState());
    _areas.push_back(FlowGraphAssets::NewState());
    _areas.push_back(FlowGraphRunner::NewState());
    _areas.push_back(Tweens::NewState());
    _areas.push_back(AudioSystem::NewState());
    _areas.push_back(Sdk::NewState());
}

Engine::~Engine() {
    UI::ForgetCaptures();
    // Must precede the loop below, which destroys the ObjectSystem itself along with the other
    // areas.
    ObjectSystem::Get().DestroyAll();
    DestroyAttached();
    // Each area's state makes itself current and brings back the one before it: newest first.
    while (!_areas.empty()) _areas.pop_back();
    // Whatever the areas' ends attached late.
    DestroyAttached();
}

AreaState& Engine::Attach(std::unique_ptr<AreaState> state) {
    _attached.push_back(std::move(state));
    // The reference survives growth of the vector, since the state lives on the heap; it ends when
    // DestroyAttached reaches that state.
    return *_attached.back();
}

void Engine::DestroyAttached() {
    // One at a time: an attached state's end may attach another.
    while (!_attached.empty()) {
        // The state leaves the vector before it is destroyed, so an Attach from its destructor
        // pushes onto a vector that is not in the middle of a change. The loop then picks up the
        // new entry next.
        std::unique_ptr<AreaState> last = std::move(_attached.back());
        _attached.pop_back();
        last.reset();
    }
}

} // namespace engine
