/*
 * Stores each pose as local position, rotation and scale, and derives world values by walking the
 * parent_ links out to the root. World setters convert their input into the parent's space and
 * store the local result. Pose writes end in Touch, which raises two counters down the subtree:
 * poseVersion_ tells when the kept world matrix is stale, changeCount_ tells the physics that game
 * code wrote. SetParent joins DetachFromParent and AttachChild, which keep parent_ and the
 * parent's children_ list in agreement.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

// Scaling by zero cannot be undone; the inverse maps that axis to zero rather than infinity.
float SafeDivide(float value, float by) { return by != 0.0f ? value / by : 0.0f; }

// Works axis by axis: (6, 4, 2) by (2, 0, 1) gives (3, 0, 2).
Vector3 SafeDivide(const Vector3& v, const Vector3& by) {
    return {SafeDivide(v.x, by.x), SafeDivide(v.y, by.y), SafeDivide(v.z, by.z)};
}

// Writes VALUE into FIELD and tells whether a bit changed: lists and layouts write the same pose
// every frame, and an unchanged pose keeps the world matrices under it.
template <typename T>
bool Assign(T& field, const T& value) {
    // Compares bits, not values, so 0.0 replaced by -0.0 counts as a change. It has to run before
    // the assignment, which would make both sides equal.
    const bool changed = std::memcmp(&field, &value, sizeof(T)) != 0;
    field = value;
    return changed;
}

}  // namespace

Transform::~Transform() = default;

const TypeInfo& Transform::StaticType() {
    // The static reference registers the type on the first call only; later calls return the same
    // entry.
    static const TypeInfo& info = TypeRegistry::Register<Transform, Component>("Transform", 0);
    return info;
}

const TypeInfo& Transform::GetType() const { return StaticType(); }

Vector3 Transform::position() const {
    // Each step applies the parent's scale, then rotation, then offset. With local x = 1 under an
    // unrotated parent at x = 10 with scale 2, the world x is 1 * 2 + 10 = 12.
    Vector3 p = localPosition_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        p = t->localRotation_ * Vector3::Scale(t->localScale_, p) + t->localPosition_;
    }
    return p;
}

void Transform::SetPosition(const Vector3& position) {
    // Touch runs even when Assign reports no change: changeCount_ still rises, so a repeated write
    // stays visible to the physics, while poseVersion_ and the kept matrices are left alone.
    Touch(true, Assign(localPosition_, parent_ != nullptr ? parent_->InverseTransformPoint(position) : position));
}

void Transform::SetLocalPosition(const Vector3& position) {
    Touch(true, Assign(localPosition_, position));
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) q = t->localRotation_ * q;
    return q;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is parent * local, so the local one is inverse(parent) * world. For turns
    // about one axis, a wanted 90 degrees under a parent at 30 stores 60.
    const Quaternion world = Quaternion::Normalize(rotation);
    Touch(true, Assign(localRotation_, parent_ != nullptr
                                           ? Quaternion::Normalize(Quaternion::Inverse(parent_->rotation()) * world)
                                           : world));
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    Touch(true, Assign(localRotation_, Quaternion::Normalize(rotation)));
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    // Either order gives the same pose, since both conversions read only the parent chain.
    // changeCount_ rises by two.
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetLocalScale(const Vector3& scale) {
    Touch(true, Assign(localScale_, scale));
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // worldMatrixVersion_ starts at UINT64_MAX and poseVersion_ at 0, so the first call always
    // builds the matrix.
    if (worldMatrixVersion_ == poseVersion_) return worldMatrix_;
    // Multiplied from this transform outwards, always in the same order, so a kept matrix and a
    // fresh one are the same to the last bit.
    Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        m = Matrix4x4::TRS(t->localPosition_, t->localRotation_, t->localScale_) * m;
    }
    worldMatrix_ = m;
    worldMatrixVersion_ = poseVersion_;
    return m;
}

Vector3 Transform::lossyScale() const {
    // The world matrix's axes measured along the world rotation's axes: exact for any chain
    // without skew, signs (mirroring) included.
    const Matrix4x4 m = localToWorldMatrix();
    const Quaternion r = rotation();
    // A signed projection keeps mirroring that a plain length would lose: an unrotated root with
    // scale (-2, 1, 1) maps right to (-2, 0, 0), and the dot product with (1, 0, 0) is -2.
    return {Vector3::Dot(r * Vector3::right, m.MultiplyVector(Vector3::right)),
            Vector3::Dot(r * Vector3::up, m.MultiplyVector(Vector3::up)),
            Vector3::Dot(r * Vector3::forward, m.MultiplyVector(Vector3::forward))};
}

void Transform::SetForward(const Vector3& direction) { SetRotation(Quaternion::LookRotation(direction)); }
// The turn starts from the world axis, not from the current pose, so the previous rotation,
// including any spin about the new axis, is replaced.
void Transform::SetUp(const Vector3& direction) { SetRotation(Quaternion::FromToRotation(Vector3::up, direction)); }
void Transform::SetRight(const Vector3& direction) {
    SetRotation(Quaternion::FromToRotation(Vector3::right, direction));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world branch multiplies
        // on the left to turn about the fixed axes.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // Swings the offset from the pivot: half a turn about y around the origin takes (1, 0, 0) to
    // (-1, 0, 0). SetPosition leaves the rotation alone, so the next line still reads the old one.
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // TransformDirection ignores scale, so a Self translation of 3 along one axis moves 3 world
    // units even when the object is scaled.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // Targets nearer than about 1e-6 units give no usable direction, and the rotation stays as it
    // was.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    Vector3 v = vector;
    for (const Transform* t = this; t != nullptr; t = t->parent_) v = t->localRotation_ * Vector3::Scale(t->localScale_, v);
    return v;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    Vector3 p = point;
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        p = t->localRotation_ * Vector3::Scale(t->localScale_, p) + t->localPosition_;
    }
    return p;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    std::vector<const Transform*> chain;
    for (const Transform* t = this; t != nullptr; t = t->parent_) chain.push_back(t);
    Vector3 v = vector;
    // Undoing the chain has to start at the root, the transform applied last on the way out, so
    // the collected list is read backwards.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        v = SafeDivide(Quaternion::Inverse((*it)->localRotation_) * v, (*it)->localScale_);
    }
    return v;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    std::vector<const Transform*> chain;
    for (const Transform* t = this; t != nullptr; t = t->parent_) chain.push_back(t);
    Vector3 p = point;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // Offset, rotation and scale are undone in the reverse of TransformPoint's order. World x
        // = 14 under a root at 10 with scale 2 becomes 2, and a child at local x = 1 with scale 1
        // then gives 1.
        p = SafeDivide(Quaternion::Inverse((*it)->localRotation_) * (p - (*it)->localPosition_), (*it)->localScale_);
    }
    return p;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf counts a transform as its own child. Letting a cycle through would keep the loops
    // that follow parent_ from ending.
    if (parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
        Log::Error("SetParent: an object cannot be parented under itself or its descendants", name());
        return;
    }
    if (parent != nullptr && parent->gameObject().IsPrefab() != gameObject().IsPrefab()) {
        Log::Error("SetParent: a prefab and a scene object cannot share a hierarchy", name());
        return;
    }
    // The world pose has to be read before detaching, because afterwards the old parents no longer
    // take part in it.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    DetachFromParent();
    if (parent != nullptr) parent->AttachChild(this, parent->childCount());
    if (worldPositionStays) {
        if (parent_ != nullptr) {
            localPosition_ = parent_->InverseTransformPoint(worldPosition);
            localRotation_ = Quaternion::Normalize(Quaternion::Inverse(parent_->rotation()) * worldRotation);
            // A world scale of 2 under a parent scale of 4 stores 0.5. An axis the parent scales
            // by zero gets a local scale of 0.
            localScale_ = SafeDivide(worldScale, parent_->lossyScale());
        } else {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        }
    }
    // Counts the re-parenting as a write by game code, whether or not the world pose was kept.
    Touch(true);
    // Comes last, so the scene sees the finished links and pose.
    gameObject().scene().OnHierarchyActiveChanged(gameObject());
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

const Transform& Transform::root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("GetChild: index " + std::to_string(index) + " is out of range", name());
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // Cuts off the part just read; without a slash the rest becomes empty and the loop ends.
        // "Body/" therefore finds the same object as "Body".
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : at->children_) {
            // The first child with the name wins, and the search does not come back to try a later
            // sibling of the same name.
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    Transform* parent = parent_;
    auto& siblings = parent->children_;
    // Removing first means the index refers to the list without this child: moving A to 1 in A, B,
    // C leaves B, C and then gives B, A, C. INT32_MAX clamps to the end.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

// SetParent removes the child from children_, which is what ends the loop. The last child goes
// first.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

void Transform::SetWorldPoseFromPhysics(const Vector3& position, const Quaternion& rotation) {
    const Quaternion world = Quaternion::Normalize(rotation);
    if (parent_ != nullptr) {
        // The fields are written directly because SetPosition and SetRotation would raise this
        // transform's changeCount_. The scale is not touched.
        localPosition_ = parent_->InverseTransformPoint(position);
        localRotation_ = Quaternion::Normalize(Quaternion::Inverse(parent_->rotation()) * world);
    } else {
        localPosition_ = position;
        localRotation_ = world;
    }
    Touch(false);
}

void Transform::Touch(bool includeSelf, bool moved) {
    if (moved) ++poseVersion_;
    if (includeSelf) ++changeCount_;
    // Children are always touched with includeSelf true, so a physics write that spares this
    // transform still counts for its descendants.
    for (Transform* child : children_) child->Touch(true, moved);
}

void Transform::ForgetWorldMatrix() {
    ++poseVersion_;
    for (Transform* child : children_) child->ForgetWorldMatrix();
}

void Transform::AttachChild(Transform* child, int index) {
    child->parent_ = this;
    // The new ancestors change the child's world matrix even though its local values stay the
    // same.
    child->ForgetWorldMatrix();
    const int clamped = std::clamp(index, 0, childCount());
    children_.insert(children_.begin() + clamped, child);
}

void Transform::DetachFromParent() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    // Detaching keeps the order of the remaining siblings, and their indices close up.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    ForgetWorldMatrix();
}

}  // namespace engine
