/*
 * Draws one level's button on the map and handles taps on it. The index must be set before Init(),
 * which either destroys the object or registers its marker point with the levels service and
 * subscribes to changes of the active level. From then on UpdateVisual() derives the whole look
 * from the service, and the widget itself keeps only its index and whether it is registered.
 */
#include "Game/Views/UI/Widgets/LevelWidgetView.h"

#include <fmt/format.h>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/Generated/ArButtons.h"
#include "Engine/Loop/Application.h"
#include "Arvix/UI/IArUIService.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

// Colours that tell the states apart where no sprite art is drawn.
namespace {
const engine::Color kActiveColour{0.98f, 0.78f, 0.25f, 1.0f};
const engine::Color kUnlockedColour{0.30f, 0.68f, 0.38f, 1.0f};
const engine::Color kLockedColour{0.35f, 0.37f, 0.42f, 1.0f};
} // namespace

void LevelWidgetView::Reflect(engine::ClassBuilder<LevelWidgetView>& type) {
    type.Bases<Arvix::Core::ArView>()
        .Field("_levelsService", &LevelWidgetView::_levelsService, engine::Access::Private)
        .Field("_uiCallbacks", &LevelWidgetView::_uiCallbacks, engine::Access::Private);
}

void LevelWidgetView::Init() {
    if (!_levelsService) return;
    // Index 0 has no button. With a LevelsCount() of 10, widgets 1 to 9 stay and 10 is destroyed.
    if (_run.index == 0 || _run.index >= _levelsService->LevelsCount()) {
        engine::Destroy(gameObject());
        return;
    }
    _levelsService->RegisterLevelWidget(_run.index, _playerWidgetPoint.get());
    // Set only after registering, so a widget that destroyed itself above never unregisters an
    // index it did not claim.
    _run.registered = true;
    UpdateVisual();
    _onSetActiveLevel = _levelsService->OnSetActiveLevel().Subscribe([this] { UpdateVisual(); });
}

void LevelWidgetView::OnDestroy() {
    _onSetActiveLevel.Unsubscribe();
    // The service dies with the context that injected this view; at shutdown it may be gone first.
    const bool serviceAlive =
        Container() && Container() == Arvix::Core::ArContextRoot::Container() && !engine::Application::QuitRequested();
    // The index must be the one used for registering, so SetIndex() should not be called with
    // another value in between.
    if (_run.registered && _levelsService && serviceAlive) _levelsService->UnregisterLevelWidget(_run.index);
    _run.registered = false;
    ArView::OnDestroy();
}

void LevelWidgetView::UpdateVisual() {
    if (!_levelsService) return;
    const auto model = _levelsService->GetLevelModel(_run.index);
    if (engine::Text* text = levelElementIndexText.get()) text->text = fmt::format("{}", _run.index);
    // Active wins over the stored state: an active level gets the active background, shows its
    // apples and hides the lock even if its LevelState is not Unlocked.
    const bool active = _run.index == _levelsService->ActiveLevelIndex();
    const bool unlocked = model->LevelState == LevelState::Unlocked;
    engine::UiImage* background = _backgroundImage.get();
    if (background) {
        background->sprite = active     ? _activeBackgroundSprite
                             : unlocked ? _unlockedBackgroundSprite
                                        : _lockedBackgroundSprite;
        background->color = active ? kActiveColour : unlocked ? kUnlockedColour : kLockedColour;
    }
    if (engine::GameObject* apples = _applesContainerGameObject.get()) apples->SetActive(active || unlocked);
    if (engine::GameObject* lock = _lockGameObject.get()) lock->SetActive(!(active || unlocked));
    // A level without sub-level models is finished here, and its apple toggles keep their state.
    if (!model->SubLevelModels) return;
    const auto& subLevels = *model->SubLevelModels;
    // The shorter list sets the limit: with three toggles and five sub-levels, only the first
    // three sub-levels are shown.
    for (std::size_t k = 0; k < _appleToggles.size() && k < subLevels.size(); ++k)
        if (engine::Toggle* toggle = _appleToggles[k].get(); toggle && subLevels[k])
            toggle->SetIsOn(subLevels[k]->HasApple, false);
}

void LevelWidgetView::OnClick() {
    if (!_levelsService) return;
    // Leaves before the sound, so a tap on a locked level is silent and changes nothing.
    if (_levelsService->GetLevelModel(_run.index)->LevelState == LevelState::Locked) return;
    // A tap on the level that is already active acts as the map's play button; on another level it
    // only moves the selection.
    if (_run.index == _levelsService->ActiveLevelIndex()) {
        if (_uiCallbacks) _uiCallbacks->ButtonClickCallback(Arvix::Generated::ArButtons::Screens_x_Levels_Map_x_Play);
    } else {
        _levelsService->SetActiveLevel(_run.index);
    }
    if (!clickSoundEvent.IsNull()) engine::AudioSystem::PlayOneShot(clickSoundEvent, {0.0f, 0.0f, 0.0f});
    // Redraws this button here as well, without relying on the active-level event.
    UpdateVisual();
}

} // namespace Game
