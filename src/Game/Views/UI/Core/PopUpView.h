#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/UI/ArScreenView.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Game/Views/UI/Core/ScreenView.h"

namespace Game {

// A pop-up over other screens. It stops taking pointers as soon as it is asked to close, waits
// `delay`, fades out and only then counts as closed. Fades run on unscaled time.
class PopUpView : public Arvix::UI::ArScreenView {
public:
    static void Reflect(engine::ClassBuilder<PopUpView>& type);

    float showDuration = 0.25f;
    float closeDuration = 0.25f;
    float delay = 0.0f;

    engine::CanvasGroup* Group() const { return _fade.Group(); }

protected:
    PopUpView() = default;
    PopUpView(const PopUpView&) = default;

    void OnCreate() override;
    void OnShowScreen() override;
    void OnCloseScreen() override;
    void OnScreenShown() override {}
    void OnScreenClosed() override {}

private:
    // Pop-ups always start hidden; not a scene setting.
    bool hideByDefault = true;
    engine::NotCopied<GroupFade> _fade;

    BOOST_DESCRIBE_CLASS(PopUpView, (Arvix::UI::ArScreenView), (showDuration, closeDuration, delay), (), ())
};

} // namespace Game
