#pragma once

#include <functional>

#include <boost/describe/class.hpp>

#include "Arvix/UI/ArScreenView.h"
#include "Engine/Animation/TweenHandle.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/CanvasGroup.h"

namespace Game {

// The fade of a view's canvas group that screens and pop-ups share, on unscaled time so that it
// still runs while the game is paused. A view keeps it in a NotCopied member: a copy runs no fade
// of the original and finds its own group.
class GroupFade {
public:
    // When a closing view counts as closed: as its fade-out starts, or once it has ended.
    enum class Closed { AtStart, AtEnd };

    // Finds the owner's group and shows or hides it at once.
    void Attach(const engine::Component& owner, bool hidden);
    engine::CanvasGroup* Group() const { return _group.get(); }

    // Fades in; at the end the group takes pointers and `shown` runs. Without a group `shown`
    // runs at once.
    void Show(float duration, std::function<void()> shown);
    // Fades out after `delay`. The group stops taking pointers with `closed`: at once, or as the
    // fade starts for AtStart. Without a group `closed` runs at once.
    void Close(float duration, float delay, Closed when, std::function<void()> closed);

private:
    engine::TweenHandle _tween;
    engine::Ref<engine::CanvasGroup> _group;
};

// A full screen that fades its canvas group in and out on unscaled time, so it still animates
// while the game is paused. It counts as closed as soon as its fade-out begins.
class ScreenView : public Arvix::UI::ArScreenView {
public:
    static void Reflect(engine::ClassBuilder<ScreenView>& type);

    bool hideByDefault = true;
    float showDuration = 0.25f;
    float closeDuration = 0.25f;

    engine::CanvasGroup* Group() const { return _fade.Group(); }

protected:
    ScreenView() = default;
    ScreenView(const ScreenView&) = default;

    void OnCreate() override;
    void OnShowScreen() override;
    void OnCloseScreen() override;
    void OnScreenShown() override {}
    void OnScreenClosed() override {}

private:
    engine::NotCopied<GroupFade> _fade;

    BOOST_DESCRIBE_CLASS(ScreenView, (Arvix::UI::ArScreenView), (hideByDefault, showDuration, closeDuration), (), ())
};

// Sets a group's alpha and whether it takes pointers; a missing group is skipped.
void SetGroupVisible(engine::CanvasGroup* group, float alpha, bool interactive);
void SetGroupInteractive(engine::CanvasGroup* group, bool interactive);

} // namespace Game
