#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Arvix/UI/IArUIService.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/Canvas.h"

namespace Arvix::UI {

// Base of every screen and pop-up view. When injected (before the view's Init) it registers its
// scene object with the screens service for its screen and then hears the service's four screen
// events, passing on to the matching operation only those of its own screen (compared by id).
// A concrete view starts its transition in OnShowScreen / OnCloseScreen and reports the end
// through ScreenShownCallback / ScreenClosedCallback; OnScreenShown / OnScreenClosed follow the
// state change. Overrides of OnCreate must call this one first.
//
// On destruction, while the game runs, the view unregisters its screen, unless another view has
// registered the same screen since: that registration is the other view's. Nothing is
// unregistered while the game quits or once the context that injected the view is gone.
class ArScreenView : public Core::ArView {
public:
    static void Reflect(engine::ClassBuilder<ArScreenView>& type);

    // The canvas on the view's own object, cached at creation.
    engine::Canvas* Canvas() const { return _canvas.get(); }
    const ArScreen& Screen() const { return _screen; }

    // Ask the service to show or close this view's screen.
    void ShowScreen();
    void CloseScreen();
    // Report the end of this view's transition to the service.
    void ScreenShownCallback();
    void ScreenClosedCallback();

    // Marked; run by injection. Keeps the service, registers the screen with the view's object as
    // its root, then subscribes to the show, close, shown and closed events in that order. A
    // second injection replaces the earlier subscriptions rather than adding to them.
    void InitializeScreenInternal_(IArUIService* uiController);

protected:
    ArScreenView() = default;
    // A copy has the same screen; it caches its own canvas and registers when injected.
    ArScreenView(const ArScreenView&) = default;

    // The service's state of this view's screen; Closed without a service.
    ArScreenState State() const;

    virtual void OnShowScreen() = 0;
    virtual void OnScreenShown() = 0;
    virtual void OnCloseScreen() = 0;
    virtual void OnScreenClosed() = 0;

    void OnCreate() override;
    void OnDestroy() override;

private:
    // The service while it can be trusted to be alive: the container that injected the view is
    // still the current one (the context root owns both) and the game is not quitting.
    bool ServiceAlive() const;
    void Unsubscribe();

    // Authored.
    ArScreen _screen;
    engine::NotCopied<engine::Ref<engine::Canvas>> _canvas;
    engine::NotCopied<IArUIService*> _uiServiceInternal;
    engine::NotCopied<engine::Subscription> _showSubscription;
    engine::NotCopied<engine::Subscription> _closeSubscription;
    engine::NotCopied<engine::Subscription> _shownSubscription;
    engine::NotCopied<engine::Subscription> _closedSubscription;

    BOOST_DESCRIBE_CLASS(ArScreenView, (), (), (), (_screen))
};

} // namespace Arvix::UI
