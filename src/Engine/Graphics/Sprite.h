#pragma once

#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/Assets.h"

namespace engine {

// There are no images: a sprite is drawn as a flat shape filling its rect.
enum class SpriteShape { Box, Circle, Triangle, Capsule };

// What a sprite renderer draws: the texture rect in pixels (only its size matters), the pivot as a
// fraction of that rect, and how many pixels make one world unit.
//
// A value, so renderers and game components can hold and swap sprites freely. In content a sprite
// field is either written inline ({"rect": ..., "shape": "circle"}) or shared through a sprite
// asset ({"asset": id}), whose values are copied in when the field is read.
struct Sprite {
    Rect rect{0.0f, 0.0f, 100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    SpriteShape shape = SpriteShape::Box;

    // Size of the rect in world units; zero when pixelsPerUnit is not a positive number.
    Vector2 worldSize() const {
        if (!(pixelsPerUnit > 0.0f)) return Vector2::zero;
        return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit};
    }

    friend bool operator==(const Sprite&, const Sprite&) = default;
};
BOOST_DESCRIBE_STRUCT(Sprite, (), (rect, pivot, pixelsPerUnit, shape))

// A sprite shared between content files: a data asset of class "Sprite" whose data are the
// sprite's fields.
class SpriteAsset : public DataAsset, public Sprite {
public:
    BOOST_DESCRIBE_CLASS(SpriteAsset, (Sprite), (), (), ())
};

// "box", "circle", "triangle" or "capsule".
template <>
struct JsonTraits<SpriteShape> {
    static void Read(const boost::json::value& json, SpriteShape& target, ReadContext& context);
    static boost::json::value Write(SpriteShape value);
};

// Inline fields, or {"asset": id} naming a sprite asset.
template <>
struct JsonTraits<Sprite> {
    static void Read(const boost::json::value& json, Sprite& target, ReadContext& context);
    static boost::json::value Write(const Sprite& value);
};

} // namespace engine
