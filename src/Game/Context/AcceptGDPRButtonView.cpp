/*
 * Sets the GDPR preference to true first, then hides popupObject if it resolves.
 */
#include "Game/Context/AcceptGDPRButtonView.h"

#include "Engine/Prefs/Prefs.h"

namespace Game {

void AcceptGDPRButtonView::ButtonClick() {
    engine::Prefs::SetBool("GDPR", true);
    if (engine::GameObject* popup = popupObject.get()) popup->SetActive(false);
}

} // namespace Game
