/*
 * Declares a screen whose texts are filled from two services on each show; each text is optional
 * and is skipped when its reference is empty.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/Text.h"
#include "Game/Views/UI/Core/ScreenView.h"

namespace Game {

class ILevelsService;
class InventoryService;

// The level's tally: coins gained in it, enemies defeated, and the level, counted from 1.
class WinScreenView : public engine::ComponentOf<WinScreenView, ScreenView> {
public:
    static void Reflect(engine::ClassBuilder<WinScreenView>& type);

    WinScreenView() = default;

    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Text> enemyText;
    engine::Ref<engine::Text> levelText;

protected:
    void OnShowScreen() override;

private:
    // Both services are named in Reflect rather than in the describe list.
    engine::NotCopied<ILevelsService*> _levelsService;
    engine::NotCopied<InventoryService*> _inventoryService;

    // The lists run bases, public, protected, private; a new public text has to be added to the
    // second to be described.
    BOOST_DESCRIBE_CLASS(WinScreenView, (ScreenView), (coinsText, enemyText, levelText), (), ())
};

} // namespace Game
