/*
 * Connects a view to the screens service in both directions. ShowScreen only asks the service,
 * which records the state and raises an event; the view's own subscription then leads to
 * OnShowScreen. The end of a transition goes the same way, from ScreenShownCallback through the
 * service to OnScreenShown, and closing mirrors this. Injection must come first, as the requests
 * do nothing without a service.
 */
#include "Arvix/UI/ArScreenView.h"

#include "Arvix/Core/ArContextRoot.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Application.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Reflection/TypeId.h"

namespace Arvix::UI {

void ArScreenView::Reflect(engine::ClassBuilder<ArScreenView>& type) {
    type.Bases<Core::ArView>().Method("InitializeScreenInternal_", &ArScreenView::InitializeScreenInternal_,
                                      engine::Access::Public);
}

void ArScreenView::OnCreate() {
    // Looked up before the base runs, so code called from ArView::OnCreate can already use
    // Canvas().
    _canvas = gameObject()->GetComponent<engine::Canvas>();
    ArView::OnCreate();
}

void ArScreenView::InitializeScreenInternal_(IArUIService* uiController) {
    // Comes before the null check, so injecting a null service also drops the subscriptions to an
    // earlier one.
    Unsubscribe();
    _uiServiceInternal = uiController;
    if (!uiController) {
        engine::Log::Error("{} on '{}': no IArUIService is bound; screen '{}' is not registered",
                           engine::TypeId::OfObject(*this).DebugName(), gameObject()->name(), _screen.Name_());
        return;
    }
    // Registering sets the state to Closed and precedes the subscriptions, so the first event
    // heard finds the screen already known.
    uiController->Register(_screen, gameObject());
    _showSubscription = uiController->OnShowScreen().Subscribe([this](const ArScreen& screen) {
        // The event carries any screen's identifier, so each handler filters by id.
        if (screen == _screen) OnShowScreen();
    });
    _closeSubscription = uiController->OnCloseScreen().Subscribe([this](const ArScreen& screen) {
        if (screen == _screen) OnCloseScreen();
    });
    _shownSubscription = uiController->OnScreenShown().Subscribe([this](const ArScreen& screen) {
        if (screen == _screen) OnScreenShown();
    });
    _closedSubscription = uiController->OnScreenClosed().Subscribe([this](const ArScreen& screen) {
        if (screen == _screen) OnScreenClosed();
    });
}

void ArScreenView::ShowScreen() {
    if (_uiServiceInternal) _uiServiceInternal->ShowScreen(_screen);
}
void ArScreenView::CloseScreen() {
    if (_uiServiceInternal) _uiServiceInternal->CloseScreen(_screen);
}
void ArScreenView::ScreenShownCallback() {
    if (_uiServiceInternal) _uiServiceInternal->ScreenShownCallback(_screen);
}
void ArScreenView::ScreenClosedCallback() {
    if (_uiServiceInternal) _uiServiceInternal->ScreenClosedCallback(_screen);
}

ArScreenState ArScreenView::State() const {
    return _uiServiceInternal ? _uiServiceInternal->GetScreenState(_screen) : ArScreenState::Closed;
}

// The stored pointer is not cleared when the service goes away, so a non-null value proves little.
// The containers are compared instead: a view injected by one container gets false once the
// context root holds another, or if it has no container.
bool ArScreenView::ServiceAlive() const {
    return _uiServiceInternal && !engine::Application::QuitRequested() && Container() &&
           Container() == Core::ArContextRoot::Container();
}

void ArScreenView::Unsubscribe() {
    _showSubscription.Unsubscribe();
    _closeSubscription.Unsubscribe();
    _shownSubscription.Unsubscribe();
    _closedSubscription.Unsubscribe();
}

void ArScreenView::OnDestroy() {
    ArView::OnDestroy();
    // ServiceAlive must be tested first because the root lookup already calls into the service.
    if (ServiceAlive() && _uiServiceInternal->GetScreenRootGO(_screen) == gameObject())
        _uiServiceInternal->Unregister(_screen);
    // Safe even when the service is gone: a subscription outliving its event does nothing.
    Unsubscribe();
    _uiServiceInternal = nullptr;
}

} // namespace Arvix::UI
