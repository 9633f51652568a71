/*
 * Converts sprites and their shape names to and from JSON. One table, kShapeNames, serves both
 * directions for shapes. A sprite is read either from its inline fields or by copying a shared
 * SpriteAsset, and problems are reported through the ReadContext instead of being thrown here.
 */
#include "Engine/Graphics/Sprite.h"

#include <array>
#include <string_view>

namespace engine {
namespace {

// A new shape needs an entry here and a larger array size; the expected names in the error text
// below are written out separately.
constexpr std::array<std::pair<std::string_view, SpriteShape>, 4> kShapeNames{{
    {"box", SpriteShape::Box},
    {"circle", SpriteShape::Circle},
    {"triangle", SpriteShape::Triangle},
    {"capsule", SpriteShape::Capsule},
}};

} // namespace

void JsonTraits<SpriteShape>::Read(const boost::json::value& json, SpriteShape& target, ReadContext& context) {
    const auto* text = json.if_string();
    if (!text) return detail::ExpectedKind(context, "a shape name", json);
    for (const auto& [name, shape] : kShapeNames) {
        // The match is exact and case-sensitive: "box" is accepted, "Box" is not.
        if (name == std::string_view(*text)) {
            target = shape;
            return;
        }
    }
    context.Fail(
        fmt::format("unknown shape \"{}\" (expected box, circle, triangle or capsule)", std::string_view(*text)));
}

boost::json::value JsonTraits<SpriteShape>::Write(SpriteShape value) {
    for (const auto& [name, shape] : kShapeNames)
        if (shape == value) return boost::json::value(boost::json::string_view(name.data(), name.size()));
    return boost::json::value(static_cast<int>(value));
}

void JsonTraits<Sprite>::Read(const boost::json::value& json, Sprite& target, ReadContext& context) {
    const auto* object = json.if_object();
    if (!object) return detail::ExpectedKind(context, "an object (sprite fields or {\"asset\": id})", json);
    if (const auto* asset = object->if_contains("asset")) {
        JsonFieldScope scope(context, "asset");
        const auto* id = asset->if_string();
        if (!id) return detail::ExpectedKind(context, "a sprite asset id", *asset);
        // Assets::Load has already said why when it gives nothing.
        if (const SpriteAsset* shared = Assets::Load<SpriteAsset>(std::string(*id))) {
            // Copies just the Sprite part, so later changes to the target do not touch the shared
            // asset.
            target = static_cast<const Sprite&>(*shared);
        } else {
            context.Fail(fmt::format("sprite asset {} cannot be loaded", std::string_view(*id)));
        }
        // With "asset" present the inline fields are not looked at, whether or not the load
        // succeeded.
        return;
    }
    detail::ReadRecordMembers(*object, target, context);
    if (context.ReportsUnknown()) {
        for (const auto& entry : *object)
            if (!detail::RecordHasMember<Sprite>(entry.key())) context.Unknown(entry.key());
    }
}

boost::json::value JsonTraits<Sprite>::Write(const Sprite& value) {
    boost::json::object object;
    // A Sprite keeps no record of the asset it came from, so one read from {"asset": id} is
    // written back as inline fields.
    detail::WriteRecordMembers(value, object);
    return object;
}

} // namespace engine
