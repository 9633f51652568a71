#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiImage.h"
#include "Engine/Core/Event.h"
#include "Engine/Scenes/Assets.h"

namespace Arvix::UI {
class IArUIService;
}

namespace Game {

class InventoryService;

// The star bridge: how far the stars fill it, and the boost offer once there are enough of them.
// Only a scene call runs it.
class BridgeElementView : public engine::ComponentOf<BridgeElementView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<BridgeElementView>& type);

    BridgeElementView() = default;

    // The bar's fill stands for the slider.
    engine::Ref<engine::UiImage> bridgeSlider;
    engine::Ref<engine::Button> boostButton;
    engine::Ref<engine::Text> boostText;

    void UpdateData();

private:
    engine::NotCopied<InventoryService*> _inventoryService;

    BOOST_DESCRIBE_CLASS(BridgeElementView, (Arvix::Core::ArView), (bridgeSlider, boostButton, boostText), (), ())
};

class ILevelsService;

// Every star image shows the earned sprite whenever a screen starts to show.
class StarContainerView : public engine::ComponentOf<StarContainerView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<StarContainerView>& type);

    StarContainerView() = default;

    engine::AssetRef<engine::DataAsset> activeStarSprite;
    engine::AssetRef<engine::DataAsset> inactiveStarSprite;
    std::vector<engine::Ref<engine::UiImage>> starImages;

protected:
    void Init() override;
    void OnDestroy() override;

private:
    engine::NotCopied<ILevelsService*> _levelsService;
    engine::NotCopied<Arvix::UI::IArUIService*> _uiService;
    engine::NotCopied<InventoryService*> _inventoryService;
    engine::NotCopied<engine::Subscription> _onShow;

    BOOST_DESCRIBE_CLASS(StarContainerView, (Arvix::Core::ArView), (activeStarSprite, inactiveStarSprite, starImages),
                         (), ())
};

} // namespace Game
