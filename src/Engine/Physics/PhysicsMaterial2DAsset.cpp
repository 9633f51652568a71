/*
 * Turns JSON into physics materials and back, for material files and for fields that name a
 * material. Both readers pass the object form through ReadMaterialValues, which works on a pair of
 * floats, so the caller decides what a recorded error means: a field keeps its previous material,
 * while an asset still takes the values that were good. A field with an asset id gets the pointer
 * held by the loaded asset, which is how one material comes to be shared.
 */
#include "Engine/Physics/PhysicsMaterial2DAsset.h"

#include <cmath>
#include <string>
#include <utility>

#include <boost/json/object.hpp>

namespace engine {

// Set from the start, since Read and Write below dereference it without a null test.
PhysicsMaterial2DAsset::PhysicsMaterial2DAsset() : material(std::make_shared<PhysicsMaterial2D>()) {}

namespace physics_detail {

void ReadMaterialValues(const boost::json::value& json, float& friction, float& bounciness, ReadContext& context) {
    const auto* object = json.if_object();
    if (!object) {
        context.Fail("a material must be an object with \"friction\" and \"bounciness\"");
        return;
    }
    auto readValue = [&](std::string_view key, float& out) {
        const auto* found = object->if_contains(key);
        if (!found) return;
        JsonFieldScope scope(context, key);
        float value = out;
        // Read reports failure through the context, so a grown error count is the sign that value
        // must not be used.
        const std::size_t before = context.errors.size();
        engine::Read(*found, value, context);
        if (context.errors.size() != before) return;
        if (!std::isfinite(value) || value < 0.0f) {
            context.Fail(fmt::format("{} {} must be finite and not negative; the default is kept", key, value));
            return;
        }
        out = value;
    };
    readValue("friction", friction);
    readValue("bounciness", bounciness);
    // A misspelt member counts as an error: {"friction": 0.2, "bounce": 1} sets friction to 0.2
    // and records 'bounce', after which an inline field discards what was read.
    for (const auto& member : *object) {
        if (member.key() == "friction" || member.key() == "bounciness") continue;
        context.Fail(fmt::format("a material has no field '{}'", std::string_view(member.key())));
    }
}

} // namespace physics_detail

void JsonTraits<std::shared_ptr<PhysicsMaterial2D>>::Read(const boost::json::value& json,
                                                          std::shared_ptr<PhysicsMaterial2D>& target,
                                                          ReadContext& context) {
    if (json.is_null()) {
        target.reset();
        return;
    }
    const auto* object = json.if_object();
    if (!object) {
        context.Fail("a material must be {\"asset\": \"<id>\"}, {\"friction\": f, \"bounciness\": b} or null");
        return;
    }
    if (const auto* id = object->if_contains("asset")) {
        // The id must stand alone, so {"asset": "a", "friction": 0.2} is refused rather than read
        // with the friction dropped.
        if (!id->is_string() || object->size() != 1) {
            context.Fail("a material asset reference must be {\"asset\": \"<id>\"}");
            return;
        }
        const std::string assetId(id->get_string());
        auto* asset = Assets::Load<PhysicsMaterial2DAsset>(assetId);
        if (!asset) {
            context.Fail(fmt::format("material asset {} could not be loaded", assetId));
            return;
        }
        target = asset->material;
        return;
    }
    auto material = std::make_shared<PhysicsMaterial2D>();
    float friction = material->friction();
    float bounciness = material->bounciness();
    const std::size_t before = context.errors.size();
    physics_detail::ReadMaterialValues(json, friction, bounciness, context);
    // target is assigned after this check, so a partly good object doesn't replace the previous
    // material.
    if (context.errors.size() != before) return;
    material->SetFriction(friction);
    material->SetBounciness(bounciness);
    target = std::move(material);
}

boost::json::value JsonTraits<std::shared_ptr<PhysicsMaterial2D>>::Write(
    const std::shared_ptr<PhysicsMaterial2D>& value) {
    if (!value) return nullptr;
    return boost::json::object{{"friction", detail::WriteFloat(value->friction())},
                               {"bounciness", detail::WriteFloat(value->bounciness())}};
}

void JsonTraits<PhysicsMaterial2DAsset>::Read(const boost::json::value& json, PhysicsMaterial2DAsset& target,
                                              ReadContext& context) {
    float friction = target.material->friction();
    float bounciness = target.material->bounciness();
    physics_detail::ReadMaterialValues(json, friction, bounciness, context);
    const std::string& name = target.assetName();
    // The values go into a new material instead of the old one, so holders of the old pointer
    // don't see them. Without an asset name the previous material's name carries over.
    target.material = PhysicsMaterial2D::Create(name.empty() ? target.material->name() : name, friction, bounciness);
}

boost::json::value JsonTraits<PhysicsMaterial2DAsset>::Write(const PhysicsMaterial2DAsset& value) {
    return boost::json::object{{"friction", detail::WriteFloat(value.material->friction())},
                               {"bounciness", detail::WriteFloat(value.material->bounciness())}};
}

} // namespace engine
