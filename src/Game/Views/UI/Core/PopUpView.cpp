/*
 * Hands the show and close requests of a pop-up to its GroupFade, which calls back when the pop-up
 * counts as shown or closed. OnCreate attaches the fade first, since both requests rely on it.
 */
#include "Game/Views/UI/Core/PopUpView.h"

#include "Game/Views/UI/Core/ScreenView.h"

namespace Game {

void PopUpView::Reflect(engine::ClassBuilder<PopUpView>& type) { type.Bases<Arvix::UI::ArScreenView>(); }

void PopUpView::OnCreate() {
    _fade.Attach(*this, hideByDefault);
    ArScreenView::OnCreate();
}

void PopUpView::OnShowScreen() {
    _fade.Show(showDuration, [this] { ScreenShownCallback(); });
}

void PopUpView::OnCloseScreen() {
    _fade.Close(closeDuration, delay, GroupFade::Closed::AtEnd, [this] { ScreenClosedCallback(); });
}

} // namespace Game
