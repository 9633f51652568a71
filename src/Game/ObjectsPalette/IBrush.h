/*
 * The interface that palette brushes are driven through.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Game/ObjectsPalette/ArObjectPalette.h"

namespace Game {

// A palette brush. Textures are named by their content id.
class IBrush {
public:
    // Virtual so that deleting a brush through an IBrush pointer also runs the derived destructor.
    virtual ~IBrush() = default;

    virtual void UpdatePosition(engine::Vector2 position) = 0;
    virtual void CreatePreview(const std::vector<ArObjectPalette>& objects) = 0;
    virtual void DestroyPreview() = 0;
    virtual void Paint() = 0;
    virtual bool RegenerateOnPaint() const = 0;
    virtual bool ResetOnMouseUp() const = 0;
    // This and Name return references, so an implementation has to keep the strings alive, for
    // example as members.
    virtual const std::string& BrushIcon() const = 0;
    virtual const std::string& Name() const = 0;
};

} // namespace Game
