#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/ComponentOf.h"

namespace engine {

// Simple draws the sprite at its own size (rect / pixelsPerUnit); Sliced and Tiled draw it at
// `size`. Without images there is nothing to slice or repeat, so both fill the shape over `size`.
enum class SpriteDrawMode { Simple, Sliced, Tiled };
BOOST_DESCRIBE_ENUM(SpriteDrawMode, Simple, Sliced, Tiled)

// Draws its sprite's shape in `color`, placed by the object's transform (rotation and scale
// included) around the sprite's pivot. Flips mirror the shape about the pivot.
class SpriteRenderer final : public ComponentOf<SpriteRenderer, Renderer> {
public:
    Sprite sprite;
    Color color = Color::white;
    // World width and height for the Sliced and Tiled modes.
    Vector2 size{1.0f, 1.0f};
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    bool flipX = false;
    bool flipY = false;

    // Width and height in local units, before the transform.
    Vector2 drawnSize() const;
    Bounds bounds() const override;
    void Draw(RenderView& view) const override;
    std::string_view TypeName() const override { return "SpriteRenderer"; }

    BOOST_DESCRIBE_CLASS(SpriteRenderer, (Renderer), (sprite, color, size, drawMode, flipX, flipY), (), ())
};

} // namespace engine
