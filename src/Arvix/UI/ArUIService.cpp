/*
 * Keeps a state and a root object per screen and announces changes through events. The four
 * transition calls go through SetState; it starts no transition itself but relies on the
 * subscribed views to act and report back. Button and toggle clicks are passed on as events
 * without being stored. The database serves only the button lookup.
 */
#include "Arvix/UI/ArUIService.h"

#include "Engine/Core/Log.h"

namespace Arvix::UI {

void ArUIService::Reflect(engine::ClassBuilder<ArUIService>& type) {
    type.Bases<IArUIService>().Method("Init", &ArUIService::Init, engine::Access::Public);
}

void ArUIService::Init(Types::ArUIDatabase* database) { _database = database; }

void ArUIService::SetState(const ArScreen& screen, ArScreenState state, engine::Event<const ArScreen&>& raised) {
    // A blank identifier changes no state and raises nothing.
    if (screen.IsNone()) return;
    // Stored before the event is raised, so a handler asking GetScreenState sees the new state. A
    // handler may also report back at once: ScreenShownCallback called during the show event
    // leaves Shown, since nothing is written after the raise.
    _screenStates.insert_or_assign(screen, state);
    raised.Raise(screen);
}

void ArUIService::ShowScreen(const ArScreen& screen) { SetState(screen, ArScreenState::Showing, _onShowScreen); }
void ArUIService::CloseScreen(const ArScreen& screen) { SetState(screen, ArScreenState::Closing, _onCloseScreen); }
void ArUIService::ScreenShownCallback(const ArScreen& screen) {
    SetState(screen, ArScreenState::Shown, _onScreenShown);
}
void ArUIService::ScreenClosedCallback(const ArScreen& screen) {
    SetState(screen, ArScreenState::Closed, _onScreenClosed);
}

ArScreenState ArUIService::GetScreenState(const ArScreen& screen) const {
    auto found = _screenStates.find(screen);
    return found == _screenStates.end() ? ArScreenState::Closed : found->second;
}

engine::GameObject* ArUIService::GetScreenRootGO(const ArScreen& screen) const {
    auto found = _screenRootGameObjects.find(screen);
    return found == _screenRootGameObjects.end() ? nullptr : found->second.get();
}

void ArUIService::Register(const ArScreen& screen, engine::GameObject* root) {
    // Set by the first registration and not cleared by Unregister.
    _isLoaded = true;
    // Registering again resets the state to Closed and replaces the root, without raising an
    // event.
    _screenStates.insert_or_assign(screen, ArScreenState::Closed);
    _screenRootGameObjects.insert_or_assign(screen, engine::Ref<engine::GameObject>(root));
}

// Raises no closed event; afterwards the screen reads as Closed with a null root.
void ArUIService::Unregister(const ArScreen& screen) {
    _screenStates.erase(screen);
    _screenRootGameObjects.erase(screen);
}

void ArUIService::ButtonClickCallback(const ArButton& button) {
    if (!button.IsNone()) _onButtonClick.Raise(button);
}

void ArUIService::ToggleClickCallback(const ArToggle& toggle, bool value) {
    if (!toggle.IsNone()) _onToggleClick.Raise(toggle, value);
}

// The result tells whether there was a database to search, not whether the button was found: an
// unknown id gives true with a null container.
bool ArUIService::FindButtonContainer(const ArButton& button, const Types::ArButtonContainer*& container) const {
    container = nullptr;
    if (!_database) {
        engine::Log::Error("ArUIService: no ArUIDatabase was injected; there is no button data for '{}' ({})",
                           button.Name_(), button.Id_());
        return false;
    }
    for (const auto& group : _database->ScreenGroupsContainers())
        for (const auto& screen : group.ScreenContainers())
            for (const auto& record : screen.ButtonContainers())
                if (record.Id_() == button.Id_()) {
                    // Points into the database's own list, so it is valid only while that list
                    // stays unchanged. The first match in database order wins.
                    container = &record;
                    return true;
                }
    return true;
}

} // namespace Arvix::UI
