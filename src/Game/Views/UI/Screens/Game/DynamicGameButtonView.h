/*
 * A marker is an image plus the rectangle that places it. The controls view moves it through
 * RectTransform() and switches it with Activate and Deactivate, which both end in FadeTo.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Engine/Animation/TweenHandle.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiImage.h"

namespace Game {

class InputSettings;

// A marker under a finger of the dynamic controls: fades in when activated, out when deactivated.
class DynamicGameButtonView : public engine::ComponentOf<DynamicGameButtonView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<DynamicGameButtonView>& type);

    DynamicGameButtonView() = default;

    // Read at each fade request; clearing it does not stop a fade that is already running.
    bool showGraphics = true;

    void Activate() { FadeTo(1.0f); }
    void Deactivate() { FadeTo(0.0f); }

    // Null before PreInit, and also when the component was not found, so callers have to check it.
    engine::RectTransform* RectTransform() const { return _rectTransform.get(); }
    engine::UiImage* Image() const { return _image.get(); }

protected:
    void PreInit() override;
    void Init() override;

private:
    void FadeTo(float alpha);
    void SetAlpha(float alpha);

    engine::NotCopied<InputSettings*> _inputSettings;
    engine::NotCopied<engine::Ref<engine::RectTransform>> _rectTransform;
    engine::NotCopied<engine::Ref<engine::UiImage>> _image;
    // Kept so that the next fade can kill this one first.
    engine::NotCopied<engine::TweenHandle> _fade;

    BOOST_DESCRIBE_CLASS(DynamicGameButtonView, (), (showGraphics), (), ())
};

} // namespace Game
