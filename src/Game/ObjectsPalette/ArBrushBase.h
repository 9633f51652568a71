#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/ObjectsPalette/IBrush.h"

namespace Game {

// Base of the palette brushes (settings assets). The preview lives under one root object that the
// brush creates on demand and destroys at once when asked.
class ArBrushBase : public engine::DataAsset, public IBrush {
public:
    const std::string& Name() const override { return brushName; }
    const std::string& BrushIcon() const override { return brushIcon; }
    bool RegenerateOnPaint() const override { return regenerateOnPaint; }
    bool ResetOnMouseUp() const override { return true; }

    // The preview root's children, in child order; empty without a root.
    std::vector<engine::GameObject*> PreviewInstances() const;
    // Moves the preview root along, when there is one.
    void UpdatePosition(engine::Vector2 position) override;
    void DestroyPreview() override;

    engine::Vector2 Position;
    engine::Ref<engine::Transform> PreviewParent;

protected:
    ArBrushBase() = default;
    // Creates the preview root at Position when none exists.
    void CreateParent();
    // Drops the old preview and makes a fresh root; the copies themselves are editor work.
    void RestartPreview() {
        DestroyPreview();
        CreateParent();
    }

    std::string brushName;
    // A texture's content id.
    std::string brushIcon;
    bool regenerateOnPaint = false;

    BOOST_DESCRIBE_CLASS(ArBrushBase, (), (Position), (brushName, brushIcon, regenerateOnPaint), ())
};

} // namespace Game
