#include "Game/Points/PointsTypes.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Points/PointAuthoring.h"
#include "Game/Points/PointView.h"

namespace Game {
namespace {

template <class T>
void RegisterComponentOnce(const char* name) {
    if (!engine::ComponentRegistry::Find(name)) engine::ComponentRegistry::Register<T>(name);
}

} // namespace

void RegisterPointsTypes() {
    RegisterComponentOnce<PointAuthoring>("PointAuthoring");
    RegisterComponentOnce<PointView>("PointView");
}

} // namespace Game
