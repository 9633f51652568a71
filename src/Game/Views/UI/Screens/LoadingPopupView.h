#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/UI/ArScreenView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/TweenHandle.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/CanvasGroup.h"

namespace Game {

// The curtain of level changes. Its look is the animator's "Show" and "Close" states; the spinning
// blades loop on unscaled time while it is up. It reports shown once "Show" has played and closed
// once "Close" has, both on unscaled time.
//
// A report that arrives after the screen was asked the other way is dropped: a close during the
// show delay must not turn pointer blocking back on nor tell the service the pop-up is shown.
class LoadingPopupView : public engine::ComponentOf<LoadingPopupView, Arvix::UI::ArScreenView> {
public:
    static void Reflect(engine::ClassBuilder<LoadingPopupView>& type);

    float delay = 0.0f;

    const engine::TweenHandle& PlaneAnimation() const { return _planeAnimation; }

protected:
    void PreInit() override;
    void Init() override;
    void OnShowScreen() override;
    void OnCloseScreen() override;
    void OnScreenShown() override {}
    void OnScreenClosed() override;

private:
    float CurrentStateLength() const;

    engine::Ref<engine::Transform> _planeBlades;
    engine::Ref<engine::Animator> _animator;
    // A copy runs no animation of the original and finds its own group.
    engine::NotCopied<engine::TweenHandle> _planeAnimation;
    engine::NotCopied<engine::Ref<engine::CanvasGroup>> _canvasGroup;

    BOOST_DESCRIBE_CLASS(LoadingPopupView, (Arvix::UI::ArScreenView), (delay), (), (_planeBlades, _animator))
};

} // namespace Game
