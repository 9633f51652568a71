/*
 * Finds the image once on creation and swaps its sprite on request; without an image both calls do
 * nothing.
 */
#include "Game/Views/UI/Screens/Game/StaticGameButtonView.h"

namespace Game {

void StaticGameButtonView::OnCreate() { _image = GetComponent<engine::UiImage>(); }

void StaticGameButtonView::Activate() {
    if (engine::UiImage* image = _image.get()) image->sprite = activeSprite;
}

void StaticGameButtonView::Deactivate() {
    if (engine::UiImage* image = _image.get()) image->sprite = inactiveSprite;
}

} // namespace Game
