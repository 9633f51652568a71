/*
 * Declares a view that listens to the levels service and destroys its own game object on the first
 * unload event.
 */
#pragma once

#include <cstdint>

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace Game {

class ILevelsService;

// Removes its object when the level or any of its sub-levels is unloaded.
class AutoDestroyOnLevelUnloadView : public engine::ComponentOf<AutoDestroyOnLevelUnloadView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<AutoDestroyOnLevelUnloadView>& type);

    AutoDestroyOnLevelUnloadView() = default;

    // Shared by the level and the sub-level event; the index plays no part in the decision.
    void LevelsServiceOnOnLevelUnload(std::int32_t index);

    void OnDestroy() override;

protected:
    void Init() override;

private:
    // Not owned. When it is null, Init logs an error and subscribes to nothing, so the object
    // stays.
    engine::NotCopied<ILevelsService*> _levelsService;
    engine::NotCopied<engine::Subscription> _onLevelUnload;
    engine::NotCopied<engine::Subscription> _onSubLevelUnload;

    BOOST_DESCRIBE_CLASS(AutoDestroyOnLevelUnloadView, (), (), (), ())
};

} // namespace Game
