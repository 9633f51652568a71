#pragma once

#include <optional>

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/Text.h"
#include "Game/Components/Bag.h"

namespace Arvix::ECS {
class IArWorldsService;
}

namespace Game {

// The coins in the level's bag, recounted every frame so that coins lost with a death show at once.
class CoinCounterView : public engine::ComponentOf<CoinCounterView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<CoinCounterView>& type);

    CoinCounterView() = default;
    CoinCounterView(const CoinCounterView& other) : IArInjectable(other), ComponentOf(other) {}

    void OnFrame() override;

protected:
    void PreInit() override;
    void Init() override;

private:
    engine::Ref<engine::Text> _coinCounterText;
    Arvix::ECS::IArWorldsService* _worldsService = nullptr;
    // Shares the bag service's item list.
    std::optional<Bag> _bag;
    int prevValue = 0;

    BOOST_DESCRIBE_CLASS(CoinCounterView, (Arvix::Core::ArView), (), (), ())
};

} // namespace Game
