/*
 * A base for toggle views: the constructor is protected, and a derived class reacts to changes by
 * overriding ToggleClick. The base does the lookup, subscription and reporting, so an override of
 * PreInit, Init or OnDestroy has to call the one here.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Arvix/Types/ArToggle.h"
#include "Engine/Audio/EventReference.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/Toggle.h"

namespace Arvix::UI {
class IArUIService;
}

namespace Game {

// A toggle that reports its changes to the screens service by its identifier.
class ToggleView : public Arvix::Core::ArView {
public:
    static void Reflect(engine::ClassBuilder<ToggleView>& type);

    Arvix::Types::ArToggle toggle;
    engine::EventReference clickToggleSoundEvent;

    engine::Toggle* EngineToggle() const { return _toggle.get(); }
    void OnToggleChanged(bool value);

protected:
    ToggleView() = default;

    // Runs after every change.
    virtual void ToggleClick(bool) {}

    void PreInit() override;
    void Init() override;
    void OnDestroy() override;

private:
    engine::NotCopied<Arvix::UI::IArUIService*> uiService;
    // When null, a change is not reported, but the sound and ToggleClick still run.
    engine::NotCopied<Arvix::UI::IArUIService*> uiCallbacks;
    // Empty until PreInit; Init subscribes only if a toggle was found.
    engine::NotCopied<engine::Ref<engine::Toggle>> _toggle;
    engine::NotCopied<engine::Subscription> _change;

    BOOST_DESCRIBE_CLASS(ToggleView, (Arvix::Core::ArView), (toggle, clickToggleSoundEvent), (), ())
};

} // namespace Game
