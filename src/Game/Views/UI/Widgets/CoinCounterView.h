#pragma once

#include <optional>

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Engine/Core/NotCopied.h"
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

    void OnFrame() override;

protected:
    void PreInit() override;
    void Init() override;

private:
    engine::NotCopied<engine::Ref<engine::Text>> _coinCounterText;
    engine::NotCopied<Arvix::ECS::IArWorldsService*> _worldsService;
    // Shares the bag service's item list.
    engine::NotCopied<std::optional<Bag>> _bag;
    struct Run {
        int prevValue = 0;
    };
    engine::NotCopied<Run> _run;

    BOOST_DESCRIBE_CLASS(CoinCounterView, (Arvix::Core::ArView), (), (), ())
};

} // namespace Game
