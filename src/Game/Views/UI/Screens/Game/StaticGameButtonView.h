#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/RefJson.h"
#include "Engine/UI/UiImage.h"

namespace Game {

// A fixed on-screen button that shows its state by its image's sprite.
class StaticGameButtonView : public engine::ComponentOf<StaticGameButtonView> {
public:
    engine::AssetRef<engine::DataAsset> inactiveSprite;
    engine::AssetRef<engine::DataAsset> activeSprite;

    void Activate();
    void Deactivate();

    void OnCreate() override;

private:
    engine::Ref<engine::UiImage> _image;

    BOOST_DESCRIBE_CLASS(StaticGameButtonView, (), (inactiveSprite, activeSprite), (), ())
};

} // namespace Game
