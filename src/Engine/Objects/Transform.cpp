/*
 * Stores just the local position, rotation and scale of an object and derives world placement on
 * demand by recursing up the parent chain, so moving a parent rewrites nothing in its children.
 * World setters convert their value into the parent's space first. Writes end in Touch, which
 * stamps the transform from one shared counter, and WorldVersion turns those stamps into a change
 * test for the whole chain. Hierarchy edits go through Reparent, which updates child lists, scene
 * root lists and scene pointers together; SetParent wraps it with the cycle check and the
 * placement fix-up.
 */
#include "Engine/Objects/Transform.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"

namespace engine {
namespace {

// Shared by all transforms, so a later write anywhere gets a higher number than any earlier one.
// Separate counters could not be compared along a parent chain.
std::uint64_t g_transformVersion = 0;

// Yields 0 for a zero scale axis, keeping infinities and NaN from that division out of stored
// placements.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

} // namespace

void Transform::Touch() { _version.value = ++g_transformVersion; }

// Takes the highest stamp from this transform to the root. With the child at 5 and its parent at 7
// the result is 7; writing the child next makes it 8 or more.
std::uint64_t Transform::WorldVersion() const {
    std::uint64_t version = _version.value;
    for (const Transform* t = _parent; t; t = t->_parent) version = std::max(version, t->_version.value);
    return version;
}

Vector3 Transform::position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void Transform::SetPosition(const Vector3& value) {
    _localPosition = _parent ? _parent->InverseTransformPoint(value) : value;
    Touch();
}

Quaternion Transform::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }

// Drops the stored Euler angles, since they would no longer describe the new rotation.
void Transform::SetRotation(const Quaternion& value) {
    _localRotation = _parent ? Quaternion::Inverse(_parent->rotation()) * value : value;
    _localEulerHint.reset();
    Touch();
}

// For a root, world and local rotation are the same, so the angles as written can be returned.
// Under a parent they have to be decomposed from the combined rotation.
Vector3 Transform::eulerAngles() const {
    if (!_parent) return localEulerAngles();
    return rotation().eulerAngles();
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    if (!_parent) {
        SetLocalEulerAngles(degrees);
        return;
    }
    SetRotation(Quaternion::Euler(degrees));
}

// Multiplies axis by axis and ignores rotations between the levels, so the skew of a rotated child
// under an unevenly scaled parent is not represented.
Vector3 Transform::lossyScale() const {
    return _parent ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

void Transform::SetLocalPosition(const Vector3& value) {
    _localPosition = value;
    Touch();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    _localRotation = value;
    _localEulerHint.reset();
    Touch();
}

Vector3 Transform::localEulerAngles() const {
    return _localEulerHint ? *_localEulerHint : _localRotation.eulerAngles();
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    _localRotation = Quaternion::Euler(degrees);
    _localEulerHint = degrees;
    Touch();
}

void Transform::SetLocalScale(const Vector3& value) {
    _localScale = value;
    Touch();
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    _localPosition = position;
    _localRotation = rotation;
    _localEulerHint.reset();
    Touch();
}

// The two calls do not disturb each other: the local position depends on the parent alone, not on
// this rotation.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::right() const { return rotation() * Vector3::right; }
Vector3 Transform::up() const { return rotation() * Vector3::up; }
Vector3 Transform::forward() const { return rotation() * Vector3::forward; }

// Turning up by an angle a about z gives (-sin a, cos a), hence atan2(-x, y): v = (1, 0) yields
// -90 degrees. The z part of v is ignored, also in the zero test.
void Transform::SetUp(const Vector3& v) {
    if (v.x == 0.0f && v.y == 0.0f) return;
    float degrees = std::atan2(-v.x, v.y) * Mathf::Rad2Deg;
    SetRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
}

// Applies scale, then rotation, then translation at this level before handing the point to the
// parent. InverseTransformPoint must undo exactly this order.
Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 inParent = _localPosition + _localRotation * Vector3::Scale(_localScale, local);
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

// Recurses first, so the outermost ancestor is undone first. A zero scale axis has no inverse and
// gives 0 on that axis.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    Vector3 unrotated = Quaternion::Inverse(_localRotation) * (inParent - _localPosition);
    return {SafeDivide(unrotated.x, _localScale.x), SafeDivide(unrotated.y, _localScale.y),
            SafeDivide(unrotated.z, _localScale.z)};
}

Vector3 Transform::TransformDirection(const Vector3& local) const { return rotation() * local; }

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return Quaternion::Inverse(rotation()) * world;
}

// Counts a transform as its own child, which lets SetParent reject self-parenting with the same
// test. A null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<std::size_t>(index)];
}

// Matches one path segment per round against direct children and takes the first with that name,
// without going back to a later sibling of the same name if the rest fails. An empty path returns
// this transform, and a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->_children) {
            if (child->gameObject()->name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (_parent) {
        auto& siblings = _parent->_children;
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    if (SceneData* scene = gameObject()->sceneData()) {
        auto& roots = scene->roots;
        return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject()) - roots.begin());
    }
    return 0;
}

namespace {

// The index counts positions after the item is taken out: moving a to 2 in [a, b, c] gives [b, c,
// a]. Out-of-range values are clamped, and an item not in the list changes nothing.
template <class T>
void MoveWithin(std::vector<T>& list, T item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}

} // namespace

void Transform::SetSiblingIndex(int index) {
    if (_parent) {
        MoveWithin(_parent->_children, this, index);
    } else if (SceneData* scene = gameObject()->sceneData()) {
        MoveWithin(scene->roots, gameObject(), index);
    }
}

// The huge index is clamped to the end by MoveWithin.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::AttachChild(Transform* child, int index) {
    index = std::clamp(index, 0, childCount());
    _children.insert(_children.begin() + index, child);
    child->_parent = this;
}

void Transform::DetachChild(Transform* child) {
    std::erase(_children, child);
    child->_parent = nullptr;
}

void Transform::Reparent(Transform* child, Transform* newParent, int index) {
    GameObject* object = child->gameObject();
    if (child->_parent) {
        child->_parent->DetachChild(child);
    } else if (SceneData* scene = object->sceneData()) {
        // Removal may be put off just for an object that gains a parent. One that stays a root
        // must go now, because it is inserted again below.
        if (!newParent || !scene->deferRootRemoval) std::erase(scene->roots, object);
    }
    if (newParent) {
        newParent->AttachChild(child, index);
        // A child lives in its parent's scene.
        SceneData* scene = newParent->gameObject()->sceneData();
        if (scene != object->sceneData()) {
            // Moves the whole subtree to the new scene; the lambda receives itself as an argument
            // to recurse.
            auto assign = [scene](auto& self, Transform* t) -> void {
                t->gameObject()->_scene = scene;
                for (Transform* c : t->_children) self(self, c);
            };
            assign(assign, child);
        }
    } else if (SceneData* scene = object->sceneData()) {
        index = std::clamp(index, 0, static_cast<int>(scene->roots.size()));
        scene->roots.insert(scene->roots.begin() + index, object);
    }
}

void Transform::SetParent(Transform* parent, bool keepWorldPlacement) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: '{}' cannot become a child of its own descendant '{}'", gameObject()->name(),
                   parent->gameObject()->name());
        return;
    }
    // Read before Reparent, since these getters follow the parent pointer that it changes.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    std::optional<Vector3> hint = _parent ? std::nullopt : _localEulerHint;
    Reparent(this, parent, parent ? parent->childCount() : 1 << 30);
    if (keepWorldPlacement) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        if (!_parent) _localEulerHint = hint;
        Vector3 parentScale = _parent ? _parent->lossyScale() : Vector3::one;
        // Divides out the new parent's scale: world 6 under a parent of 2 becomes local 3.
        _localScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
    }
    // Needed even when the local values stay as they were, because the new parent changes the
    // world placement.
    Touch();
    ObjectSystem::Get().RefreshHierarchy(*gameObject());
}

} // namespace engine
