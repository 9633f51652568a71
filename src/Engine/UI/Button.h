#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Engine/UI/ClickEvent.h"
#include "Engine/UI/Selectable.h"

namespace engine {

// Raises onClick for every click that counts (see Selectable).
class Button final : public ComponentOf<Button, Selectable> {
public:
    ClickEvent onClick;

    std::string_view TypeName() const override { return "Button"; }

    BOOST_DESCRIBE_CLASS(Button, (Selectable), (onClick), (), ())

protected:
    void Press() override { onClick.Invoke(); }
};

} // namespace engine
