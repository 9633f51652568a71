#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"

namespace Game {

// The consent pop-up's accept button: a button's click calls ButtonClick.
class AcceptGDPRButtonView : public engine::ComponentOf<AcceptGDPRButtonView> {
public:
    engine::Ref<engine::GameObject> popupObject;

    // Stores the consent the loader waits for and hides the pop-up.
    void ButtonClick();

    std::string_view TypeName() const override { return "AcceptGDPRButtonView"; }

    BOOST_DESCRIBE_CLASS(AcceptGDPRButtonView, (), (popupObject), (), ())
};

} // namespace Game
