#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Core/NotCopied.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"

namespace engine {

// Placement of a scene object: 3D position, rotation and scale relative to its parent, and the
// ordered children. Every object has exactly one, always its first component.
class Transform final : public Component {
public:
    Transform() = default;

    // World placement.
    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    // Degrees. Gives back the angles last written through an Euler setter while the rotation has
    // not been changed otherwise; else each angle decomposed into [0, 360).
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    Vector3 lossyScale() const;

    // Placement relative to the parent.
    const Vector3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& value);
    const Quaternion& localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& value);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    const Vector3& localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& value);
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 right() const;
    Vector3 up() const;
    Vector3 forward() const;
    // Points the up axis along v by a rotation about z only; a zero v changes nothing.
    void SetUp(const Vector3& v);
    void Translate(const Vector3& delta) { SetPosition(position() + delta); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;

    Transform* parent() const { return _parent; }
    // Null detaches to the scene's root. Keeping the world placement recomputes the local one.
    void SetParent(Transform* parent, bool keepWorldPlacement = true);
    Transform* GetChild(int index) const;
    int childCount() const { return static_cast<int>(_children.size()); }
    const std::vector<Transform*>& children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform* ancestor) const;
    Transform* root();
    // First child (depth first) with the name; "a/b" walks a path of direct children.
    Transform* Find(std::string_view path) const;

    // Grows on every write to this transform; with the ancestors' it tells whether the world
    // placement changed (physics teleports bodies whose placement was written).
    std::uint64_t Version() const { return _version.value; }
    std::uint64_t WorldVersion() const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Transform>(*this); }
    std::string_view TypeName() const override { return "Transform"; }

private:
    friend class GameObject;
    friend class ObjectSystem;
    void Touch();
    void AttachChild(Transform* child, int index);
    void DetachChild(Transform* child);
    // Hierarchy changes that also keep the scene root lists in step.
    static void Reparent(Transform* child, Transform* newParent, int index);

    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation = Quaternion::identity;
    Vector3 _localScale{1, 1, 1};
    std::optional<Vector3> _localEulerHint;
    // A copy starts outside any hierarchy, unwritten.
    NotCopied<Transform*> _parent;
    NotCopied<std::vector<Transform*>> _children;
    struct WriteCount {
        std::uint64_t value = 0;
    };
    NotCopied<WriteCount> _version;

    BOOST_DESCRIBE_CLASS(Transform, (), (), (), (_localPosition, _localRotation, _localScale, _localEulerHint))
};

} // namespace engine
