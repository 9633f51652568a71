#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/UI/ArScreenView.h"
#include "Engine/Animation/TweenHandle.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/CanvasGroup.h"

namespace Game {

// A full screen that fades its canvas group in and out on unscaled time, so it still animates
// while the game is paused. It counts as closed as soon as its fade-out begins.
class ScreenView : public Arvix::UI::ArScreenView {
public:
    static void Reflect(engine::ClassBuilder<ScreenView>& type);

    bool hideByDefault = true;
    float showDuration = 0.25f;
    float closeDuration = 0.25f;

    engine::CanvasGroup* Group() const { return _canvasGroup.get(); }

protected:
    ScreenView() = default;
    ScreenView(const ScreenView&) = default;

    void OnCreate() override;
    void OnShowScreen() override;
    void OnCloseScreen() override;
    void OnScreenShown() override {}
    void OnScreenClosed() override {}

private:
    // A copy runs no fade of the original and finds its own group.
    engine::NotCopied<engine::TweenHandle> _transitionTween;
    engine::NotCopied<engine::Ref<engine::CanvasGroup>> _canvasGroup;

    BOOST_DESCRIBE_CLASS(ScreenView, (Arvix::UI::ArScreenView), (hideByDefault, showDuration, closeDuration), (), ())
};

// Sets a group's alpha and whether it takes pointers; a missing group is skipped.
void SetGroupVisible(engine::CanvasGroup* group, float alpha, bool interactive);
void SetGroupInteractive(engine::CanvasGroup* group, bool interactive);

} // namespace Game
