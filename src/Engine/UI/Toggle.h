#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"

namespace engine {

// An on/off switch. Every change, from a click that counts or from code, raises
// onValueChanged with the new value unless SetIsOn is told not to; setting the value it already
// has changes nothing. Content sets the value ("isOn") without notifying. `graphic`, when set,
// is drawn only while the toggle is on.
class Toggle final : public ComponentOf<Toggle, Selectable> {
public:
    Ref<Graphic> graphic;
    // A copy has no listeners.
    NotCopied<Event<bool>> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value, bool notify = true);

    std::string_view TypeName() const override { return "Toggle"; }

    BOOST_DESCRIBE_CLASS(Toggle, (Selectable), (graphic), (), (isOn))

protected:
    void Press() override { SetIsOn(!isOn); }

private:
    bool isOn = true;
};

} // namespace engine
