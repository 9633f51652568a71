/*
 * Keeps a label on the active level: it is written once at Init and again on each change the
 * levels service announces.
 */
#include "Game/Views/UI/Widgets/ActiveLevelTextWidgetView.h"

#include <fmt/format.h>

#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

void ActiveLevelTextWidgetView::Reflect(engine::ClassBuilder<ActiveLevelTextWidgetView>& type) {
    type.Bases<Arvix::Core::ArView>().Field("_levelsService", &ActiveLevelTextWidgetView::_levelsService,
                                            engine::Access::Private);
}

void ActiveLevelTextWidgetView::Init() {
    // Written before subscribing, so the label is right without waiting for a first change.
    Refresh();
    if (_levelsService) _onSetActiveLevel = _levelsService->OnSetActiveLevel().Subscribe([this] { Refresh(); });
}

void ActiveLevelTextWidgetView::OnDestroy() {
    // The handler holds this, so it must be gone before the widget is.
    _onSetActiveLevel.Unsubscribe();
    ArView::OnDestroy();
}

void ActiveLevelTextWidgetView::Refresh() {
    if (!_levelsService) return;
    if (engine::Text* text = _levelText.get())
        text->text = fmt::format("Level {0}", _levelsService->ActiveLevelIndex() + 1);
}

} // namespace Game
