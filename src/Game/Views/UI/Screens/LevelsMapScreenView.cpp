/*
 * Collects the level widgets once in PreInit, then places the map on the player marker whenever
 * the screen is asked to show. The move is made in one step, so the map already stands at the
 * marker when ScrollToPLayer returns.
 */
#include "Game/Views/UI/Screens/LevelsMapScreenView.h"

#include "Engine/Objects/GameObject.h"
#include "Game/Services/Levels/ILevelsService.h"
#include "Game/Views/UI/Widgets/LevelWidgetView.h"

namespace Game {

void LevelsMapScreenView::Reflect(engine::ClassBuilder<LevelsMapScreenView>& type) {
    type.Bases<ScreenView>().Field("_levelsService", &LevelsMapScreenView::_levelsService, engine::Access::Private);
}

void LevelsMapScreenView::PreInit() {
    _levelElementViews.clear();
    for (LevelWidgetView* widget : gameObject()->GetComponentsInChildren<LevelWidgetView>(true))
        _levelElementViews.emplace_back(widget);
    // Writing the bound as k + 1 keeps an empty list from wrapping the unsigned size. With four
    // widgets the first three get 1, 2 and 3.
    for (std::size_t k = 0; k + 1 < _levelElementViews.size(); ++k)
        _levelElementViews[k]->SetIndex(static_cast<std::int32_t>(k + 1));
}

void LevelsMapScreenView::OnShowScreen() {
    ScreenView::OnShowScreen();
    ScrollToPLayer(0.0f);
}

void LevelsMapScreenView::ScrollToPLayer(float) {
    engine::ScrollArea* scroll = scrollRect.get();
    if (!scroll || !_levelsService) return;
    engine::RectTransform* content = scroll->content.get();
    if (!content) return;
    // The layout is brought up to date before the positions below are read from it.
    scroll->ForceLayoutUpdate();
    scroll->inertia = false;
    const engine::Vector3 marker = _levelsService->GetLevelPlayerPosition(_levelsService->ActiveLevelIndex());
    const engine::Vector3 local = content->InverseTransformPoint(marker);
    const engine::RectTransform* viewport = scroll->viewport.get();
    const float viewportX = viewport ? viewport->localPosition().x : 0.0f;
    // With the viewport at x 10 and the marker at x 300 inside the content, the content goes to x
    // -310; y is kept.
    content->SetLocalPosition({-(viewportX + local.x), content->localPosition().y, 0.0f});
    scroll->inertia = true;
}

} // namespace Game
