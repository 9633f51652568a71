#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/UI/ArScreenView.h"
#include "Engine/Animation/TweenHandle.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/CanvasGroup.h"

namespace Game {

// A pop-up over other screens. It stops taking pointers as soon as it is asked to close, waits
// `delay`, fades out and only then counts as closed. Fades run on unscaled time.
class PopUpView : public Arvix::UI::ArScreenView {
public:
    static void Reflect(engine::ClassBuilder<PopUpView>& type);

    float showDuration = 0.25f;
    float closeDuration = 0.25f;
    float delay = 0.0f;

    engine::CanvasGroup* Group() const { return _canvasGroup.get(); }

protected:
    PopUpView() = default;
    PopUpView(const PopUpView&) = default;

    void OnCreate() override;
    void OnShowScreen() override;
    void OnCloseScreen() override;
    void OnScreenShown() override {}
    void OnScreenClosed() override {}

private:
    // A copy runs no fade of the original and finds its own group.
    engine::NotCopied<engine::TweenHandle> _transitionTween;
    // Pop-ups always start hidden; not a scene setting.
    bool hideByDefault = true;
    engine::NotCopied<engine::Ref<engine::CanvasGroup>> _canvasGroup;

    BOOST_DESCRIBE_CLASS(PopUpView, (Arvix::UI::ArScreenView), (showDuration, closeDuration, delay), (), ())
};

} // namespace Game
