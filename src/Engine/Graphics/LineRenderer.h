#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Graphics/Renderer.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/ComponentOf.h"

namespace engine {

// A polyline through its points, its width and colour going from the start values at the first
// point to the end values at the last. Points are world positions, or positions in the object's
// local space when useWorldSpace is false. A fresh line has two points, (0, 0, 0) and (0, 0, 1).
class LineRenderer final : public ComponentOf<LineRenderer, Renderer> {
public:
    std::vector<Vector3> positions{Vector3::zero, Vector3::forward};
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points are (0, 0, 0); a negative count is logged and taken as 0.
    void SetPositionCount(int count);
    // An index outside [0, positionCount) is ignored, with a debug line.
    void SetPosition(int index, Vector3 position);
    // (0, 0, 0) for an index outside [0, positionCount), with a debug line.
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }
    // Sets both ends.
    void SetColor(Color color) { startColor = endColor = color; }

    Bounds bounds() const override;
    void Draw(RenderView& view) const override;
    std::string_view TypeName() const override { return "LineRenderer"; }

    BOOST_DESCRIBE_CLASS(LineRenderer, (Renderer),
                         (positions, startWidth, endWidth, startColor, endColor, useWorldSpace), (), ())

private:
    Vector3 WorldPoint(int index) const;
};

} // namespace engine
