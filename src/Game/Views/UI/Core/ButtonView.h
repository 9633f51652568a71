/*
 * Declares a base for clickable UI elements. A click on the engine button reaches OnButtonClicked,
 * which reports the identifier, plays the sound and ends in the virtual ButtonClick, where
 * subclasses add their own reaction.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Arvix/Types/ArButton.h"
#include "Engine/Audio/EventReference.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UiImage.h"

namespace Arvix::UI {
class IArUIService;
}

namespace Game {

// A button that reports its clicks to the screens service by its identifier; the flow graphs
// decide what a click does.
class ButtonView : public engine::ComponentOf<ButtonView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<ButtonView>& type);

    ButtonView() = default;

    Arvix::Types::ArButton button;
    // A null reference makes the button silent; the click is still reported.
    engine::EventReference clickButtonSoundEvent;

    // Null before PreInit has run, or when the object has no Button component.
    engine::Button* EngineButton() const { return _button.get(); }
    void OnButtonClicked();

protected:
    // Runs after every click.
    virtual void ButtonClick() {}

    void PreInit() override;
    void Init() override;
    void OnDestroy() override;

private:
    engine::NotCopied<Arvix::UI::IArUIService*> uiService;
    // Receives the click with the button identifier. While it is null the report is skipped, but
    // the sound and ButtonClick still follow.
    engine::NotCopied<Arvix::UI::IArUIService*> uiCallbacks;
    engine::NotCopied<engine::Ref<engine::UiImage>> _image;
    engine::NotCopied<engine::Ref<engine::Button>> _button;
    // Its handler captures this, so OnDestroy must end it; an override has to call the base
    // version.
    engine::NotCopied<engine::Subscription> _click;

    BOOST_DESCRIBE_CLASS(ButtonView, (Arvix::Core::ArView), (button, clickButtonSoundEvent), (), ())
};

} // namespace Game
