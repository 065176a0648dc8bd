#pragma once
// Position, rotation and scale of a GameObject, and its place in the object hierarchy.
// Left-handed, y up, degrees. Local values are relative to the parent; world values combine the
// chain of parents (scale may be negative to mirror). Every object has exactly one Transform.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Matrix4x4.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/Component.h"

namespace engine {

enum class Space : std::uint8_t { World, Self };

class Transform final : public Component {
public:
    Transform() = default;
    ~Transform() override;

    const TypeInfo& GetType() const override;
    static const TypeInfo& StaticType();

    // --- pose ---------------------------------------------------------------------------------
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position);
    Quaternion rotation() const;
    /// Stored normalised (a rotation with x and y zeroed by hand means its turn about z).
    void SetRotation(const Quaternion& rotation);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    /// World rotation as Euler angles, each in [0, 360).
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);
    /// The world scale (approximate under rotated, non-uniformly scaled parents).
    Vector3 lossyScale() const;

    /// World axes of this transform.
    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 right() const { return rotation() * Vector3::right; }
    /// Turns the object so that its forward / up / right axis points along direction.
    void SetForward(const Vector3& direction);
    void SetUp(const Vector3& direction);
    void SetRight(const Vector3& direction);

    /// Kept from the last call until this transform or an ancestor moves: the renderers read it
    /// every frame, and most objects stand still.
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    // --- movement -----------------------------------------------------------------------------
    /// Rotates by Euler angles (z, then x, then y) about the local axes (Self) or world axes.
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(float xAngle, float yAngle, float zAngle, Space relativeTo = Space::Self) {
        Rotate(Vector3(xAngle, yAngle, zAngle), relativeTo);
    }
    void Rotate(const Vector3& axis, float angle, Space relativeTo);
    /// Rotates by angle degrees about axis through point (world space): position and rotation.
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    /// Points forward at the target, up as close to worldUp as it can; nothing for a zero offset.
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up) { LookAt(target.position(), worldUp); }

    // --- conversions --------------------------------------------------------------------------
    /// Direction: rotation only. Vector: rotation and scale. Point: the full transform.
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;

    // --- hierarchy ----------------------------------------------------------------------------
    Transform* parent() const { return parent_; }
    /// Re-parents (nullptr: to the scene root). With worldPositionStays the world pose is kept
    /// and the local pose recomputed; otherwise the local pose is kept. Refused (logged) when
    /// parent is this transform or one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    const Transform& root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Child by position in order; nullptr (logged) when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    /// Descendant by path of child names ("Body/Head"); nullptr when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    /// Un-parents every child, keeping world poses.
    void DetachChildren();

    // --- for physics --------------------------------------------------------------------------
    /// Bumped by every write to this transform's pose or to an ancestor's (re-parenting too),
    /// so a body can tell cheaply that game code moved it (a teleport, or a kinematic target).
    std::uint64_t changeCount() const { return changeCount_; }
    /// Bumped whenever the world pose may have changed (this transform's, an ancestor's, a
    /// re-parenting), also by the physics: equal values mean an unchanged localToWorldMatrix().
    std::uint64_t poseVersion() const { return poseVersion_; }
    /// Writes the world pose from the simulation without bumping this transform's changeCount
    /// (descendants are bumped: they moved with it).
    void SetWorldPoseFromPhysics(const Vector3& position, const Quaternion& rotation);

private:
    friend class Scene;
    friend class GameObject;

    /// Counts a write to this transform (INCLUDESELF) and to its descendants; MOVED says whether
    /// the pose really changed, which makes the kept world matrices stale.
    void Touch(bool includeSelf, bool moved = true);
    /// Marks the kept world matrix of this transform and its descendants stale without counting a
    /// change (for writes the physics must not read as game code moving the object).
    void ForgetWorldMatrix();
    void AttachChild(Transform* child, int index);
    void DetachFromParent();

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t changeCount_ = 0;
    std::uint64_t poseVersion_ = 0;
    mutable std::uint64_t worldMatrixVersion_ = UINT64_MAX;
    mutable Matrix4x4 worldMatrix_{};
};

// GameObject lookups that walk the hierarchy (here, where Transform is complete).

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_ && !dormant_) return;
    for (const auto& component : components_) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            out.push_back(match);
            if (firstOnly) return;
        }
    }
    for (const Transform* child : transform_->children()) {
        child->gameObject().CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* at = transform_; at != nullptr; at = at->parent()) {
        const GameObject& object = at->gameObject();
        if (!includeInactive && !object.activeInHierarchy_ && !object.dormant_) continue;
        if (T* match = object.GetComponent<T>()) return match;
    }
    return nullptr;
}

}  // namespace engine
