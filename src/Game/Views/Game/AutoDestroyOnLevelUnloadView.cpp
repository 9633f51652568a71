/*
 * Ties a game object's life to the loaded level. Init subscribes one handler to both unload
 * events, whichever fires first destroys the object, and OnDestroy drops both subscriptions.
 */
#include "Game/Views/Game/AutoDestroyOnLevelUnloadView.h"

#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

void AutoDestroyOnLevelUnloadView::Reflect(engine::ClassBuilder<AutoDestroyOnLevelUnloadView>& type) {
    type.Bases<Arvix::Core::ArView>().Field("_levelsService", &AutoDestroyOnLevelUnloadView::_levelsService,
                                            engine::Access::Private);
}

void AutoDestroyOnLevelUnloadView::Init() {
    ArView::Init();
    if (!_levelsService) {
        engine::Log::Error("AutoDestroyOnLevelUnloadView '{}': no ILevelsService is bound; the object is never removed",
                           gameObject()->name());
        return;
    }
    // The handler captures this, so neither subscription may outlive the view.
    auto handler = [this](std::int32_t index) { LevelsServiceOnOnLevelUnload(index); };
    _onLevelUnload = _levelsService->OnLevelUnload().Subscribe(handler);
    _onSubLevelUnload = _levelsService->OnSubLevelUnload().Subscribe(handler);
}

// The index is ignored: whichever level is unloaded, the whole game object goes, not just this
// component.
void AutoDestroyOnLevelUnloadView::LevelsServiceOnOnLevelUnload(std::int32_t) { engine::Destroy(gameObject()); }

// Also has to cope with an Init that returned early, when both subscriptions are still empty.
void AutoDestroyOnLevelUnloadView::OnDestroy() {
    _onLevelUnload.Unsubscribe();
    _onSubLevelUnload.Unsubscribe();
}

} // namespace Game
