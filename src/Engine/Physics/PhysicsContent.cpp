/*
 * Turns the JSON of physics components into calls on their setters and registers a binder for each
 * component type with the registry. Small readers check a value's type, finiteness and range;
 * field tables pair a JSON name with a reader and a setter; BindTable walks a table over one
 * component entry. Bodies, polygons and hinges add steps of their own around that walk, for rules
 * that span several fields or reach the object's transform. A refused value leaves an error at its
 * JSON path in the shared ReadContext, and the other fields of the entry are still applied.
 * RegisterPhysicsTypes ties it together and has to run before content with these components is
 * read.
 */
#include "Engine/Physics/PhysicsContent.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/object.hpp>

#include "Engine/Core/Excerpt.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/EdgeCollider2D.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PhysicsMaterial2DAsset.h"
#include "Engine/Physics/PlatformEffector2D.h"
#include "Engine/Physics/PolygonCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/RefJson.h"

namespace engine {
namespace {

using Json = boost::json::value;

// Every reader below records a problem in the context and returns nothing, so the setter is not
// called and the component keeps its default: the setters would log without the file, and some
// (mass) would substitute a value instead of keeping the default.

template <class V>
std::optional<V> ReadAs(const Json& json, ReadContext& context) {
    V value{};
    // The context gathers errors across the whole read, so success is judged by growth of the
    // list, not by its being empty. With 2 errors from earlier fields, this read fails only if the
    // list no longer holds 2 afterwards.
    const std::size_t before = context.errors.size();
    engine::Read(json, value, context);
    if (context.errors.size() != before) return std::nullopt;
    return value;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Rejecting NaN here matters to the readers built on this one: NaN compares false with everything,
// so a later "<= 0" or "> limit" test would let it through.
std::optional<float> Number(const Json& json, ReadContext& context) {
    auto value = ReadAs<float>(json, context);
    if (value && !std::isfinite(*value)) {
        context.Fail(fmt::format("{} is not finite; the default is kept", *value));
        return std::nullopt;
    }
    return value;
}

// An empty result from Number has already been reported, so it is passed on without a second
// error. The readers below chain in the same way, which gives one message per bad value.
std::optional<float> NumberAbove0(const Json& json, ReadContext& context) {
    auto value = Number(json, context);
    if (value && *value <= 0.0f) {
        context.Fail(fmt::format("{} must be above 0; the default is kept", *value));
        return std::nullopt;
    }
    return value;
}

// Zero is accepted here, unlike in NumberAbove0, so drag or motor torque can be switched off with
// 0.
std::optional<float> NumberNotNegative(const Json& json, ReadContext& context) {
    auto value = Number(json, context);
    if (value && *value < 0.0f) {
        context.Fail(fmt::format("{} must not be negative; the default is kept", *value));
        return std::nullopt;
    }
    return value;
}

// Checks finiteness only. Hinge anchors use this directly, while shape data goes through
// ShapePoint, which adds the extent limit.
std::optional<Vector2> Point(const Json& json, ReadContext& context) {
    auto value = ReadAs<Vector2>(json, context);
    if (value && !Finite(*value)) {
        context.Fail(fmt::format("({}, {}) is not finite; the default is kept", value->x, value->y));
        return std::nullopt;
    }
    return value;
}

// Shape sizes, offsets and points: finite and within the extent the physics handles.
bool WithinExtent(float value) { return std::fabs(value) <= Physics2D::MaxShapeExtent; }

// Used for the circle radius: above 0 and at most MaxShapeExtent, so 100000 passes and 100001 is
// refused.
std::optional<float> Extent(const Json& json, ReadContext& context) {
    auto value = NumberAbove0(json, context);
    if (value && !WithinExtent(*value)) {
        context.Fail(fmt::format("{} is beyond the largest shape extent {}; the default is kept", *value,
                                 Physics2D::MaxShapeExtent));
        return std::nullopt;
    }
    return value;
}

// The limit applies to each coordinate on its own, not to the length of the vector, and the sign
// does not matter: (-100000, 5) passes and (0, 100001) is refused. Zero and negative values are
// fine for an offset, so a size needs a further check.
std::optional<Vector2> ShapePoint(const Json& json, ReadContext& context) {
    auto value = Point(json, context);
    if (value && !(WithinExtent(value->x) && WithinExtent(value->y))) {
        context.Fail(fmt::format("({}, {}) is beyond the largest shape extent {}; the default is kept", value->x,
                                 value->y, Physics2D::MaxShapeExtent));
        return std::nullopt;
    }
    return value;
}

// All or nothing: the first bad point drops the whole list, since leaving out one point would
// change the outline without notice. `atLeast` is the smallest count that is accepted.
std::optional<std::vector<Vector2>> Points(const Json& json, std::size_t atLeast, ReadContext& context) {
    auto points = ReadAs<std::vector<Vector2>>(json, context);
    if (!points) return std::nullopt;
    for (std::size_t i = 0; i < points->size(); ++i) {
        if (!Finite((*points)[i])) {
            // The scope adds the point's index to the error path and must still be alive when Fail
            // runs, so the message leads to the exact entry.
            JsonIndexScope scope(context, i);
            context.Fail("the point is not finite; the default is kept");
            return std::nullopt;
        }
        if (!WithinExtent((*points)[i].x) || !WithinExtent((*points)[i].y)) {
            JsonIndexScope scope(context, i);
            context.Fail(fmt::format("the point is beyond the largest shape extent {}; the default is kept",
                                     Physics2D::MaxShapeExtent));
            return std::nullopt;
        }
    }
    // The count is tested after the points, so a short list that also holds a bad point is
    // reported for the point.
    if (points->size() < atLeast) {
        context.Fail(
            fmt::format("{} point(s) given, at least {} are needed; the default is kept", points->size(), atLeast));
        return std::nullopt;
    }
    return points;
}

// Accepts masses above 0 up to and including MaxBodyMass. Zero is refused by NumberAbove0 before
// the upper limit is looked at.
std::optional<float> BodyMass(const Json& json, ReadContext& context) {
    auto value = NumberAbove0(json, context);
    if (value && *value > Physics2D::MaxBodyMass) {
        context.Fail(
            fmt::format("{} is beyond the largest body mass {}; the default is kept", *value, Physics2D::MaxBodyMass));
        return std::nullopt;
    }
    return value;
}

// The JSON path of the position of the object whose component is being read: scene and prefab
// entries list components under the object ("objects[3].components[1]").
std::string ObjectPositionPath(const ReadContext& context) {
    // The last ".components[" is the one that belongs to the component being read, even if the
    // path holds earlier ones. "objects[3].components[1]" is cut before it and becomes
    // "objects[3].transform.position". A path without that part is kept and gets a note in words
    // instead.
    const std::string component = context.PathText();
    const auto cut = component.rfind(".components[");
    if (cut == std::string::npos) return component + " (its object's transform.position)";
    return component.substr(0, cut) + ".transform.position";
}

// A body starts where its object is placed; a place beyond the body range is reported and the
// object keeps the default position, the origin (z is kept).
void CheckBodyPosition(Rigidbody2D& body, ReadContext& context) {
    Transform* transform = body.transform();
    if (!transform) return;
    const Vector3 position = transform->position();
    const float limit = Physics2D::MaxBodyCoordinate;
    // Written as "inside the range, so done" and not as "outside, so fail": a NaN coordinate fails
    // both comparisons and so is reported and reset as well. Exactly 1000000 is still inside.
    if (std::fabs(position.x) <= limit && std::fabs(position.y) <= limit) return;
    // The context's current path is that of the component, but the faulty value belongs to the
    // object's transform, so the path is given explicitly.
    context.FailAtPath(ObjectPositionPath(context),
                       fmt::format("({}, {}) is beyond the largest body coordinate {}; the default position is kept",
                                   position.x, position.y, limit));
    transform->SetPosition(Vector3(0.0f, 0.0f, position.z));
}

// Takes a name or a number. Names are matched exactly, case included, and the index found is cast
// to the enum, so the order of Names has to follow the enum's values: "Kinematic" is found at
// index 1 and gives the same result as the number 1.
std::optional<RigidbodyType2D> BodyType(const Json& json, ReadContext& context) {
    static constexpr std::string_view Names[] = {"Dynamic", "Kinematic", "Static"};
    if (const auto* name = json.if_string()) {
        for (std::size_t i = 0; i < std::size(Names); ++i)
            if (*name == Names[i]) return static_cast<RigidbodyType2D>(i);
        context.Fail(
            fmt::format("unknown body type \"{}\" (Dynamic, Kinematic or Static)", Excerpt(std::string_view(*name))));
        return std::nullopt;
    }
    auto number = ReadAs<int>(json, context);
    if (!number) return std::nullopt;
    // The range test must come before the cast, which would turn a number such as 7 into an enum
    // value with no matching body type.
    if (*number < 0 || *number >= static_cast<int>(std::size(Names))) {
        context.Fail(fmt::format("body type {} is not 0 (Dynamic), 1 (Kinematic) or 2 (Static)", *number));
        return std::nullopt;
    }
    return static_cast<RigidbodyType2D>(*number);
}

// null, {"asset": id} or an inline {"friction", "bounciness"}.
std::optional<std::shared_ptr<PhysicsMaterial2D>> Material(const Json& json, ReadContext& context) {
    // Two kinds of empty are kept apart. An empty optional means the read failed and the setter is
    // skipped; an optional holding a null pointer is a valid result and is passed to the setter,
    // which clears the material.
    std::shared_ptr<PhysicsMaterial2D> material;
    const std::size_t before = context.errors.size();
    engine::Read(json, material, context);
    if (context.errors.size() != before) return std::nullopt;
    return material;
}

// One authored field: its name and how it reaches the component.
template <class T>
struct Field {
    // A view, not a copy, so the name must outlive the table. The tables here use string literals,
    // which do.
    std::string_view name;
    // A plain function pointer, so the lambdas stored here cannot capture; all they need arrives
    // through the parameters.
    void (*apply)(const Json& json, T& target, ReadContext& context);
};

// Builds the list of field names that is handed to the registry along with a binder. `extra` is
// for fields the binder reads itself, outside its table.
template <class T>
std::vector<std::string> NamesOf(const std::vector<Field<T>>& fields, std::vector<std::string> extra = {}) {
    std::vector<std::string> names;
    for (const auto& field : fields) names.emplace_back(field.name);
    names.insert(names.end(), extra.begin(), extra.end());
    return names;
}

// Applies the fields in the table's order (not the file's), so settings that depend on each
// other always meet in the same order.
template <class T>
const boost::json::object* BindTable(const Json& json, T& target, ReadContext& context,
                                     const std::vector<Field<T>>& fields) {
    // The returned pointer refers into `json` and is valid only as long as that value lives. Null
    // means the entry was not an object, which has been reported, and callers then skip their own
    // follow-up steps.
    const auto* object = json.if_object();
    if (!object) {
        context.Fail("a component entry must be an object");
        return nullptr;
    }
    for (const auto& field : fields) {
        // An absent field is no error: its setter is not called and the component keeps its
        // default. A field whose reader fails does not end the loop either.
        if (const auto* value = object->if_contains(field.name)) {
            JsonFieldScope scope(context, field.name);
            field.apply(*value, target, context);
        }
    }
    return object;
}

// Makes a table row from a reader and a member setter. The "mass" row, for example, runs BodyMass
// and calls SetMass only if that returned a value. The test is on the optional, not on the value
// in it, so false, 0 and a null material still reach the setter.
#define PHYSICS_FIELD(T, name, reader, call)                             \
    Field<T> {                                                           \
        name, [](const Json& json, T& target, ReadContext& context) {    \
            if (auto value = reader(json, context)) target.call(*value); \
        }                                                                \
    }

// The order of the rows is the order of the setter calls, with bodyType first. gravityScale uses
// plain Number because a negative scale is allowed, while mass and the drags have a lower bound.
std::vector<Field<Rigidbody2D>> BodyFields() {
    return {
        PHYSICS_FIELD(Rigidbody2D, "bodyType", BodyType, SetBodyType),
        PHYSICS_FIELD(Rigidbody2D, "simulated", ReadAs<bool>, SetSimulated),
        PHYSICS_FIELD(Rigidbody2D, "mass", BodyMass, SetMass),
        PHYSICS_FIELD(Rigidbody2D, "drag", NumberNotNegative, SetDrag),
        PHYSICS_FIELD(Rigidbody2D, "angularDrag", NumberNotNegative, SetAngularDrag),
        PHYSICS_FIELD(Rigidbody2D, "gravityScale", Number, SetGravityScale),
        PHYSICS_FIELD(Rigidbody2D, "freezeRotation", ReadAs<bool>, SetFreezeRotation),
        PHYSICS_FIELD(Rigidbody2D, "isBullet", ReadAs<bool>, SetIsBullet),
        PHYSICS_FIELD(Rigidbody2D, "centerOfMass", ShapePoint, SetCenterOfMass),
        PHYSICS_FIELD(Rigidbody2D, "sharedMaterial", Material, SetSharedMaterial),
    };
}

// The settings every collider shares; "enabled" comes through the registry's switch.
template <class T>
std::vector<Field<T>> ColliderFields(std::vector<Field<T>> own) {
    std::vector<Field<T>> fields{
        PHYSICS_FIELD(T, "isTrigger", ReadAs<bool>, SetIsTrigger),
        PHYSICS_FIELD(T, "offset", ShapePoint, SetOffset),
        PHYSICS_FIELD(T, "sharedMaterial", Material, SetSharedMaterial),
    };
    // The collider's own fields follow the shared ones, so trigger, offset and material are set
    // before the radius, size or points.
    fields.insert(fields.end(), own.begin(), own.end());
    return fields;
}

// Fixes the minimum count, which gives Points the two-parameter form a table row needs. An edge
// needs 2 points to have one segment.
std::optional<std::vector<Vector2>> EdgePoints(const Json& json, ReadContext& context) {
    return Points(json, 2, context);
}
// A closed outline needs at least 3 points to enclose an area.
std::optional<std::vector<Vector2>> PathPoints(const Json& json, ReadContext& context) {
    return Points(json, 3, context);
}

// One bad path drops the whole list. The index scopes nest, so a bad third point in the second
// path is reported under paths[1][2]. An empty list is a valid result and leads to a path count of
// 0.
std::optional<std::vector<std::vector<Vector2>>> Paths(const Json& json, ReadContext& context) {
    const auto* list = json.if_array();
    if (!list) {
        context.Fail("paths must be a list of point lists");
        return std::nullopt;
    }
    std::vector<std::vector<Vector2>> paths;
    for (std::size_t i = 0; i < list->size(); ++i) {
        JsonIndexScope scope(context, i);
        auto path = PathPoints((*list)[i], context);
        if (!path) return std::nullopt;
        paths.push_back(std::move(*path));
    }
    return paths;
}

// Passes the parsed lists on to the polygon. The count is set before the paths because SetPath
// addresses them by index: two paths give SetPathCount(2), then SetPath(0) and SetPath(1).
struct PolygonSetters {
    static void Points(PolygonCollider2D& polygon, const std::vector<Vector2>& points) { polygon.SetPoints(points); }
    static void Paths(PolygonCollider2D& polygon, const std::vector<std::vector<Vector2>>& paths) {
        polygon.SetPathCount(static_cast<int>(paths.size()));
        for (std::size_t i = 0; i < paths.size(); ++i) polygon.SetPath(static_cast<int>(i), paths[i]);
    }
};

// These rows are written out because their values go through PolygonSetters and not straight to
// one member function.
std::vector<Field<PolygonCollider2D>> PolygonFields() {
    return ColliderFields<PolygonCollider2D>({
        {"points",
         [](const Json& json, PolygonCollider2D& target, ReadContext& context) {
             if (auto points = PathPoints(json, context)) PolygonSetters::Points(target, *points);
         }},
        {"paths",
         [](const Json& json, PolygonCollider2D& target, ReadContext& context) {
             if (auto paths = Paths(json, context)) PolygonSetters::Paths(target, *paths);
         }},
    });
}

// Wraps BindTable with the rule that points and paths exclude each other, and records which of the
// two describes the shape. If neither is given, "points" is named. An entry that is not an object
// falls through to BindTable, which reports it.
void BindPolygon(PolygonCollider2D& polygon, const Json& json, ReadContext& context) {
    static const auto fields = PolygonFields();
    const auto* object = json.if_object();
    if (object)
        polygon.SetContentOrigin(context.source, context.PathText(object->contains("paths") ? "paths" : "points"));
    if (object && object->contains("points") && object->contains("paths")) {
        JsonFieldScope scope(context, "points");
        context.Fail("give either points (one outline) or paths, not both; paths are used");
        // The entry is const, so points is removed from a copy. Without the removal the table
        // would apply points first, and if paths then proved invalid the polygon would be left
        // with points instead of its default.
        boost::json::object without = *object;
        without.erase("points");
        // BindTable's result is not used here: it would point into the temporary value, which is
        // gone after this statement.
        BindTable(Json(std::move(without)), polygon, context, fields);
        return;
    }
    BindTable(json, polygon, context, fields);
}

// connectedBody is written out because the setter takes the raw pointer out of the Ref. lowerAngle
// and upperAngle are missing from the table because BindHinge handles them as a pair.
std::vector<Field<HingeJoint2D>> HingeFields() {
    return {
        {"connectedBody",
         [](const Json& json, HingeJoint2D& target, ReadContext& context) {
             if (auto body = ReadAs<Ref<Rigidbody2D>>(json, context)) target.SetConnectedBody(body->get());
         }},
        PHYSICS_FIELD(HingeJoint2D, "anchor", Point, SetAnchor),
        PHYSICS_FIELD(HingeJoint2D, "connectedAnchor", Point, SetConnectedAnchor),
        PHYSICS_FIELD(HingeJoint2D, "autoConfigureConnectedAnchor", ReadAs<bool>, SetAutoConfigureConnectedAnchor),
        PHYSICS_FIELD(HingeJoint2D, "enableCollision", ReadAs<bool>, SetEnableCollision),
        PHYSICS_FIELD(HingeJoint2D, "useLimits", ReadAs<bool>, SetUseLimits),
        PHYSICS_FIELD(HingeJoint2D, "useMotor", ReadAs<bool>, SetUseMotor),
        PHYSICS_FIELD(HingeJoint2D, "motorSpeed", Number, SetMotorSpeed),
        PHYSICS_FIELD(HingeJoint2D, "maxMotorTorque", NumberNotNegative, SetMaxMotorTorque),
    };
}

void BindHinge(HingeJoint2D& hinge, const Json& json, ReadContext& context) {
    static const auto fields = HingeFields();
    const auto* object = BindTable(json, hinge, context, fields);
    if (!object) return;
    // The two limits are one setting: each alone may look out of order against the other's default.
    const auto* lowerJson = object->if_contains("lowerAngle");
    const auto* upperJson = object->if_contains("upperAngle");
    if (!lowerJson && !upperJson) return;
    // A limit that is not given starts from the hinge's present value, so a single authored limit
    // is checked against the one that will stay in force.
    std::optional<float> lower = hinge.lowerAngle();
    std::optional<float> upper = hinge.upperAngle();
    if (lowerJson) {
        JsonFieldScope scope(context, "lowerAngle");
        lower = Number(*lowerJson, context);
    }
    if (upperJson) {
        JsonFieldScope scope(context, "upperAngle");
        upper = Number(*upperJson, context);
    }
    // A limit that could not be read has emptied its optional and is already reported. Both limits
    // are then left alone, so a good value is never paired with one the content did not intend.
    if (!lower || !upper) return;
    // Equal limits are accepted. For 30 and -30 the error is placed on lowerAngle if it was given,
    // otherwise on upperAngle, so it names a field that is really in the content.
    if (*lower > *upper) {
        JsonFieldScope scope(context, lowerJson ? "lowerAngle" : "upperAngle");
        context.Fail(fmt::format("the limits {} to {} have lower above upper; the defaults are kept", *lower, *upper));
        return;
    }
    hinge.SetLimits(*lower, *upper);
}

// For types that need nothing beyond their table. The lambda holds its own copy of `fields`, since
// the caller's table may be a temporary that ends with the registration call. `setEnabled` stays
// empty for types registered without an enabled switch.
template <class T>
void RegisterTable(const char* name, const std::vector<Field<T>>& fields,
                   std::function<void(T&, bool)> setEnabled = {}) {
    ComponentRegistry::RegisterCustom<T>(
        name, [fields](T& target, const Json& json, ReadContext& context) { BindTable(json, target, context, fields); },
        NamesOf(fields), std::move(setEnabled));
}

// Gives the registry an enabled switch as a free function with the concrete collider type as its
// first parameter.
template <class T>
void SetColliderEnabled(T& collider, bool value) {
    collider.SetEnabled(value);
}

// A collider with its shape field, so faults found when the shape is built name the field.
template <class T>
void RegisterCollider(const char* name, const std::vector<Field<T>>& fields, std::string_view shapeField) {
    ComponentRegistry::RegisterCustom<T>(
        name,
        [fields, shapeField](T& collider, const Json& json, ReadContext& context) {
            // The origin is recorded whenever the entry is an object, even if some of its fields
            // were refused. `shapeField` is captured as a view, so callers must pass text that
            // lives as long as the registration, such as a literal.
            if (BindTable(json, collider, context, fields))
                collider.SetContentOrigin(context.source, context.PathText(shapeField));
        },
        NamesOf(fields), SetColliderEnabled<T>);
}

} // namespace

// Calls after the first return at once, so each type is registered a single time however often
// this is called.
void RegisterPhysicsTypes() {
    static bool done = false;
    if (done) return;
    done = true;

    ComponentRegistry::RegisterCustom<Rigidbody2D>(
        "Rigidbody2D",
        [fields = BodyFields()](Rigidbody2D& body, const Json& json, ReadContext& context) {
            // The position is checked once the fields are applied, and not at all if the entry was
            // not an object.
            if (BindTable(json, body, context, fields)) CheckBodyPosition(body, context);
        },
        NamesOf(BodyFields()));
    RegisterCollider<CircleCollider2D>("CircleCollider2D",
                                       ColliderFields<CircleCollider2D>(
                                           {PHYSICS_FIELD(CircleCollider2D, "radius", Extent, SetRadius)}),
                                       "radius");
    RegisterCollider<BoxCollider2D>("BoxCollider2D",
                                    ColliderFields<BoxCollider2D>(
                                        {{"size",
                                          [](const Json& json, BoxCollider2D& target, ReadContext& context) {
                                              // ShapePoint covers finiteness and the upper limit,
                                              // but it allows zero and negative coordinates, so
                                              // both sides are tested here: (2, 0) is refused as a
                                              // whole and the default size stays.
                                              auto size = ShapePoint(json, context);
                                              if (size && (size->x <= 0.0f || size->y <= 0.0f)) {
                                                  context.Fail(
                                                      fmt::format("size ({}, {}) must be above 0; the default is kept",
                                                                  size->x, size->y));
                                                  return;
                                              }
                                              if (size) target.SetSize(*size);
                                          }}}),
                                    "size");
    RegisterCollider<EdgeCollider2D>("EdgeCollider2D",
                                     ColliderFields<EdgeCollider2D>(
                                         {PHYSICS_FIELD(EdgeCollider2D, "points", EdgePoints, SetPoints)}),
                                     "points");
    // Does not go through RegisterCollider, which takes one fixed shape field; BindPolygon chooses
    // between points and paths and sets the origin itself.
    ComponentRegistry::RegisterCustom<PolygonCollider2D>("PolygonCollider2D", BindPolygon, NamesOf(PolygonFields()),
                                                         SetColliderEnabled<PolygonCollider2D>);
    RegisterTable<PlatformEffector2D>(
        "PlatformEffector2D",
        {{"surfaceArc", [](const Json& json, PlatformEffector2D& target, ReadContext& context) {
              auto arc = Number(json, context);
              // Both ends are allowed, so 0 and 360 pass and 360.5 is refused.
              if (arc && (*arc < 0.0f || *arc > 360.0f)) {
                  context.Fail(fmt::format("surface arc {} must be within 0-360; the default is kept", *arc));
                  return;
              }
              if (arc) target.SetSurfaceArc(*arc);
          }}});
    // The two angle names are added by hand because BindHinge reads them outside the table, so
    // NamesOf would otherwise leave them out.
    ComponentRegistry::RegisterCustom<HingeJoint2D>("HingeJoint2D", BindHinge,
                                                    NamesOf(HingeFields(), {"lowerAngle", "upperAngle"}));
    Assets::RegisterClass<PhysicsMaterial2DAsset>("PhysicsMaterial2D");
}

} // namespace engine
