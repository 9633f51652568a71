#pragma once

#include <concepts>
#include <memory>

#include "Arvix/Core/IArService.h"
#include "Arvix/Types/ArButton.h"
#include "Arvix/Types/ArButtonContainer.h"
#include "Arvix/Types/ArButtonData.h"
#include "Arvix/Types/ArScreen.h"
#include "Arvix/Types/ArToggle.h"
#include "Arvix/UI/ArScreenState.h"
#include "Engine/Core/Event.h"

namespace engine {
class GameObject;
}

namespace Arvix::UI {

using Types::ArButton;
using Types::ArScreen;
using Types::ArToggle;

// The registry of the game's screens and pop-ups and the hub of their show/close protocol. It
// draws nothing: it keeps one state per screen, raises an event at every transition and relays
// clicks of on-screen controls. Screen views register with it and report back when their
// transitions end (ArScreenView).
//
// The four transitions ignore an identifier that is none; otherwise they write the new state
// first (any state may follow any other) and then raise their event, so a handler sees the new
// state. A handler that throws stops the later handlers of that event and the exception reaches
// the caller; the state stays written. Main thread only.
//
//     ui.OnScreenShown().Subscribe([](const ArScreen& screen) { ... });
//     ui.ShowScreen(ArScreens::Pop_Ups_x_Loading);
class IArUIService : public virtual Core::IArService {
public:
    ~IArUIService() override = default;

    // True once any screen has registered; never false again.
    virtual bool IsLoaded() const = 0;

    virtual engine::Event<const ArScreen&>& OnShowScreen() = 0;
    virtual engine::Event<const ArScreen&>& OnCloseScreen() = 0;
    virtual engine::Event<const ArScreen&>& OnScreenShown() = 0;
    virtual engine::Event<const ArScreen&>& OnScreenClosed() = 0;
    virtual engine::Event<const ArButton&>& OnButtonClick() = 0;
    // The toggle and its new value.
    virtual engine::Event<const ArToggle&, bool>& OnToggleClick() = 0;

    // Showing, then OnShowScreen.
    virtual void ShowScreen(const ArScreen& screen) = 0;
    // Closing, then OnCloseScreen.
    virtual void CloseScreen(const ArScreen& screen) = 0;
    // Closed for a screen the service has no entry for.
    virtual ArScreenState GetScreenState(const ArScreen& screen) const = 0;

    // The button's styling asset of kind T from the UI database: at the first record of the
    // button (by id), its asset if that is a T, else null; for a button the database does not
    // list, a new T with its defaults, owned by the caller. Without a database: null, reported.
    // An asset from the database is not owned by the result; loaded assets stay for the run.
    template <std::derived_from<Types::ArButtonData> T>
    std::shared_ptr<T> GetButtonData(const ArButton& button) const {
        const Types::ArButtonContainer* container = nullptr;
        if (!FindButtonContainer(button, container)) return nullptr;
        if (!container) return std::make_shared<T>();
        T* data = dynamic_cast<T*>(container->ButtonData().get());
        return data ? std::shared_ptr<T>(std::shared_ptr<T>(), data) : nullptr;
    }

    // The root scene object that registered for the screen; null if none (or destroyed).
    virtual engine::GameObject* GetScreenRootGO(const ArScreen& screen) const = 0;
    // Closed for the screen, whatever it was, and `root` as its root; sets IsLoaded.
    virtual void Register(const ArScreen& screen, engine::GameObject* root) = 0;
    // Forgets the screen's state and root.
    virtual void Unregister(const ArScreen& screen) = 0;

    // The view finished showing: Shown, then OnScreenShown.
    virtual void ScreenShownCallback(const ArScreen& screen) = 0;
    // The view finished closing: Closed, then OnScreenClosed.
    virtual void ScreenClosedCallback(const ArScreen& screen) = 0;
    // Raise OnButtonClick / OnToggleClick unless the identifier is none.
    virtual void ButtonClickCallback(const ArButton& button) = 0;
    virtual void ToggleClickCallback(const ArToggle& toggle, bool value) = 0;

protected:
    // What GetButtonData looks in: false (reported) when there is no database; otherwise true
    // with the button's first record, or null when the database does not list the button.
    virtual bool FindButtonContainer(const ArButton& button, const Types::ArButtonContainer*& container) const = 0;
};

} // namespace Arvix::UI
