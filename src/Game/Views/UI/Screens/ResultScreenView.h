/*
 * Declares a screen with one text, which it rewrites on each show from the active level index.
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

// Names the level just finished, counted from 1 for the player.
class ResultScreenView : public engine::ComponentOf<ResultScreenView, ScreenView> {
public:
    static void Reflect(engine::ClassBuilder<ResultScreenView>& type);

    ResultScreenView() = default;

    engine::Ref<engine::Text> levelText;

protected:
    void OnShowScreen() override;

private:
    // The class does not assign this itself, so OnShowScreen tests it for null. Reflect registers
    // it by name; the describe list below leaves it out.
    engine::NotCopied<ILevelsService*> _levelsService;

    BOOST_DESCRIBE_CLASS(ResultScreenView, (ScreenView), (levelText), (), ())
};

} // namespace Game
