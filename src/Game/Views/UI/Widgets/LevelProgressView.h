#pragma once

#include <cstdint>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

class ILevelsService;

// The sub-level bar of the game screen: one point per sub-level, passed ones lit, the player's
// mark on the current one, and a picked apple flying to its point.
class LevelProgressView : public engine::ComponentOf<LevelProgressView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<LevelProgressView>& type);

    LevelProgressView() = default;

    const std::vector<engine::Ref<engine::GameObject>>& Points() const { return _levelPoint; }

    void OnFrame() override;
    void Redraw();

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void Rebuild();
    void FlyApple(engine::Vector3 worldPosition);

    engine::NotCopied<ILevelsService*> _levelsService;
    engine::AssetRef<engine::DataAsset> _inactiveLevelSprite;
    engine::AssetRef<engine::DataAsset> _activeLevelSprite;
    engine::Ref<engine::GameObject> _levelProgressWidgetPrefab;
    engine::Ref<engine::RectTransform> _playerRectTransform;
    engine::Ref<engine::GameObject> _appleUiObjectPrefab;
    engine::NotCopied<std::vector<engine::Ref<engine::GameObject>>> _levelPoint;
    // Frames to wait before the redraw a rebuild asked for.
    struct Run {
        int redrawIn = 0;
    };
    engine::NotCopied<Run> _run;
    engine::NotCopied<engine::Subscription> _onLevelLoad;
    engine::NotCopied<engine::Subscription> _onSubLevelLoad;
    engine::NotCopied<engine::Subscription> _onApplePickup;

    BOOST_DESCRIBE_CLASS(LevelProgressView, (Arvix::Core::ArView), (), (),
                         (_inactiveLevelSprite, _activeLevelSprite, _levelProgressWidgetPrefab, _playerRectTransform,
                          _appleUiObjectPrefab))
};

} // namespace Game
