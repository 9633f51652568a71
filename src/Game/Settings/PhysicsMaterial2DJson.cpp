/*
 * Converts physics materials between JSON and shared pointers. Reading collects the values in
 * locals, reports problems to the context and creates the material only at the end, so a failed
 * read leaves the target untouched. Writing emits the same keys that reading looks for.
 */
#include "Game/Settings/PhysicsMaterial2DJson.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

namespace engine {
namespace {

// True when the member is absent, which leaves the caller's default in value, or when it was read
// and is in range.
bool ReadAmount(const boost::json::object& object, const char* name, float& value, ReadContext& context) {
    const auto* found = object.if_contains(name);
    if (!found) return true;
    JsonFieldScope scope(context, name);
    // Comparing the error count with the one before the read, not with zero, keeps errors of
    // earlier fields from failing this one.
    const std::size_t before = context.errors.size();
    engine::Read(*found, value, context);
    if (context.errors.size() != before) return false;
    // Infinity would pass the comparison with 0, hence the separate finiteness test.
    if (std::isfinite(value) && value >= 0.0f) return true;
    context.Fail(fmt::format("must be a finite number of at least 0, not {}", value));
    return false;
}

} // namespace

void JsonTraits<std::shared_ptr<PhysicsMaterial2D>>::Read(const boost::json::value& json,
                                                          std::shared_ptr<PhysicsMaterial2D>& target,
                                                          ReadContext& context) {
    if (json.is_null()) {
        target.reset();
        return;
    }
    const auto* object = json.if_object();
    if (!object) return detail::ExpectedKind(context, "an object or null", json);

    std::string name = "PhysicsMaterial2D";
    float friction = 0.4f;
    float bounciness = 0.0f;
    bool ok = true;
    if (const auto* found = object->if_contains("name")) {
        JsonFieldScope scope(context, "name");
        const std::size_t before = context.errors.size();
        engine::Read(*found, name, context);
        ok = context.errors.size() == before;
    }
    // The call stands to the left of ok so that it runs even after an earlier failure, and one
    // read reports the problems of all three members.
    ok = ReadAmount(*object, "friction", friction, context) && ok;
    ok = ReadAmount(*object, "bounciness", bounciness, context) && ok;
    if (ok) target = PhysicsMaterial2D::Create(std::move(name), friction, bounciness);
}

boost::json::value JsonTraits<std::shared_ptr<PhysicsMaterial2D>>::Write(
    const std::shared_ptr<PhysicsMaterial2D>& value) {
    if (!value) return nullptr;
    boost::json::object object;
    object.emplace("name", value->name());
    object.emplace("friction", detail::WriteFloat(value->friction()));
    object.emplace("bounciness", detail::WriteFloat(value->bounciness()));
    return object;
}

} // namespace engine
