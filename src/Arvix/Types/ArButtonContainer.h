/*
 * A button record that adds a reference to a styling asset to the identity it inherits.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Types/ArButtonData.h"
#include "Arvix/Types/ArTypeContainer.h"
#include "Engine/Scenes/RefJson.h"

namespace Arvix::Types {

class ArButtonContainer : public ArTypeContainer {
public:
    ArButtonContainer() = default;
    // May be empty.
    const engine::AssetRef<ArButtonData>& ButtonData() const { return buttonData; }

private:
    engine::AssetRef<ArButtonData> buttonData;

    // The description carries the field's name as text, so renaming buttonData changes the name
    // that description-driven code sees.
    BOOST_DESCRIBE_CLASS(ArButtonContainer, (ArTypeContainer), (), (), (buttonData))
};

} // namespace Arvix::Types
