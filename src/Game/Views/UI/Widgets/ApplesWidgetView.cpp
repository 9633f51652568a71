/*
 * Counts the apples over the sublevels of all levels and shows the total, at Init and again
 * whenever a level is unloaded or completed.
 */
#include "Game/Views/UI/Widgets/ApplesWidgetView.h"

#include <fmt/format.h>

#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

void ApplesWidgetView::Reflect(engine::ClassBuilder<ApplesWidgetView>& type) {
    type.Bases<Arvix::Core::ArView>().Field("_levelsService", &ApplesWidgetView::_levelsService,
                                            engine::Access::Private);
}

void ApplesWidgetView::Init() {
    Count();
    if (!_levelsService) return;
    // Both events lead to a full recount rather than an added one, so a level that raises both is
    // not counted twice.
    _onLevelUnload = _levelsService->OnLevelUnload().Subscribe([this](std::int32_t) { Count(); });
    _onLevelCompleted = _levelsService->OnLevelCompleted().Subscribe([this](std::int32_t) { Count(); });
}

void ApplesWidgetView::OnDestroy() {
    _onLevelUnload.Unsubscribe();
    _onLevelCompleted.Unsubscribe();
    ArView::OnDestroy();
}

void ApplesWidgetView::Count() {
    if (!_levelsService) return;
    int apples = 0;
    for (std::int32_t level = 0; level < _levelsService->LevelsCount(); ++level) {
        const auto model = _levelsService->GetLevelModel(level);
        // A level without sublevel models adds nothing, and empty entries in a list are passed
        // over below.
        if (!model->SubLevelModels) continue;
        for (const auto& subLevel : *model->SubLevelModels)
            if (subLevel && subLevel->HasApple) ++apples;
    }
    // Stored even when there is no text to show it in.
    _run.applesAmount = apples;
    if (engine::Text* text = _amountText.get()) text->text = fmt::format("x{}", apples);
}

} // namespace Game
