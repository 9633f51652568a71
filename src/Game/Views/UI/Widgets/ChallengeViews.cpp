/*
 * Connects challenge widgets to screen events. The base subscribes to shows and closes and finds
 * its challenge in the active level by challengeID; the derived views decide which screens matter
 * and what text to write. The counter goes further: between the show and the close of the game
 * screen it polls the value each frame.
 */
#include "Game/Views/UI/Widgets/ChallengeViews.h"

#include <string>

#include "Arvix/Generated/ArScreens.h"
#include "Arvix/UI/IArUIService.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

ChallengeList LevelChallenges(const ILevelsService& levels, std::int32_t levelIndex) {
    return levels.GetLevelData(levelIndex).Challenges();
}

void ChallengeViewBase::Reflect(engine::ClassBuilder<ChallengeViewBase>& type) {
    type.Bases<Arvix::Core::ArView>()
        .Field("_levelsService", &ChallengeViewBase::_levelsService, engine::Access::Private)
        .Field("_uiService", &ChallengeViewBase::_uiService, engine::Access::Private);
}

void ChallengeViewBase::Init() {
    if (!_uiService) return;
    _onShow = _uiService->OnShowScreen().Subscribe([this](const Arvix::Types::ArScreen& s) { OnAnyScreenShow(s); });
    _onClose = _uiService->OnCloseScreen().Subscribe([this](const Arvix::Types::ArScreen& s) { OnAnyScreenClose(s); });
}

// Both handlers capture this, so they are ended before the base's own cleanup.
void ChallengeViewBase::OnDestroy() {
    _onShow.Unsubscribe();
    _onClose.Unsubscribe();
    ArView::OnDestroy();
}

// Looks the challenge up afresh on each call, so the result follows the active level. Null means
// no service or no such entry, and callers then leave their icon and text as they were.
std::shared_ptr<IChallenge> ChallengeViewBase::Challenge() const {
    if (!_levelsService || challengeID < 0) return nullptr;
    ChallengeList challenges = LevelChallenges(*_levelsService, _levelsService->ActiveLevelIndex());
    // With three challenges, IDs 0 to 2 are valid and 3 gives null. Negative IDs are turned away
    // above, before the cast to unsigned.
    if (static_cast<std::size_t>(challengeID) >= challenges.size()) return nullptr;
    return challenges[static_cast<std::size_t>(challengeID)];
}

void ChallengeViewBase::ShowIcon(const IChallenge& challenge) {
    if (engine::UiImage* icon = challengeIconImage.get()) icon->sprite = challenge.GetData().icon;
}

namespace {

std::string ReplaceAll(std::string text, std::string_view what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that contains the pattern
    // cannot loop for ever. The pattern must not be empty.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

} // namespace

void ChallengeContainerTargetView::OnAnyScreenShow(const Arvix::Types::ArScreen&) {
    auto challenge = Challenge();
    if (!challenge) return;
    ShowIcon(*challenge);
    // "Collect %d" with a target of 5 becomes "Collect 5".
    if (engine::Text* text = challengeText.get())
        text->text = ReplaceAll(challenge->GetData().description, "%d", challenge->TargetValueString());
}

void ChallengeContainerRemainderView::OnAnyScreenShow(const Arvix::Types::ArScreen& screen) {
    // The remainder is brought up to date just when the pause pop-up shows; the target and
    // complete views do so on any screen.
    if (screen != Arvix::Generated::ArScreens::Pop_Ups_x_Pause) return;
    auto challenge = Challenge();
    if (!challenge) return;
    ShowIcon(*challenge);
    if (engine::Text* text = challengeText.get())
        text->text = challenge->RemainderValueString() + " " + challenge->GetData().remainderDescription;
}

void ChallengeContainerCompleteView::OnAnyScreenShow(const Arvix::Types::ArScreen&) {
    auto challenge = Challenge();
    if (!challenge) return;
    ShowIcon(*challenge);
    if (engine::Text* text = challengeText.get()) text->text = challenge->IsComplete() ? "COMPLETED" : "FAILED";
}

void ChallengeCounterView::OnAnyScreenShow(const Arvix::Types::ArScreen& screen) {
    if (screen != Arvix::Generated::ArScreens::Screens_x_Game) return;
    // Set even when no challenge is found, since OnFrame looks for it again itself.
    _run.update = true;
    if (auto challenge = Challenge()) ShowIcon(*challenge);
}

void ChallengeCounterView::OnAnyScreenClose(const Arvix::Types::ArScreen& screen) {
    // Closing any other screen, such as a pop-up above the game, leaves the counter running.
    if (screen == Arvix::Generated::ArScreens::Screens_x_Game) _run.update = false;
}

void ChallengeCounterView::OnFrame() {
    if (!_run.update) return;
    auto challenge = Challenge();
    if (!challenge) return;
    engine::Text* text = challengeText.get();
    std::string current = challenge->CurrentValueString();
    // Text and bar are written only when the value's text has changed, which spares the UI a write
    // on each frame.
    if (!text || text->text == current) return;
    text->text = std::move(current);
    if (engine::UiImage* slider = challengeSlider.get()) slider->fillAmount = challenge->PercentCompleteValue();
}

} // namespace Game
