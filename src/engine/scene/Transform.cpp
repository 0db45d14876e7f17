/*
 * The local pose is what is stored; the world matrix is built from it on demand and cached until a
 * change to the object or an ancestor marks it dirty. Setters for the world pose convert the value
 * into the parent's space and go through the local setters. Parent and child link to each other
 * with plain pointers, and both sides are changed together. The order of the child list is the
 * sibling order, which the name searches also follow.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void Transform::MarkDirty() {
    // The world matrix cache is invalid for this subtree.
    _dirty = true;
    // Counted even when the matrix was already dirty. For the same reason the walk below does not
    // stop at a dirty child: whoever compares versions must see the change.
    ++_version;
    for (Transform* c : _children) c->MarkDirty();
}

unsigned long long Transform::Version() const { return _version; }

void Transform::SetLocalPosition(const Vec3& p) {
    _localPosition = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
    _localRotation = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
    _localScale = s;
    MarkDirty();
}

const Mat4& Transform::LocalToWorldMatrix() const {
    if (_dirty) {
        Mat4 local =
            glm::translate(Mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) * glm::scale(Mat4(1.0f), _localScale);
        // Scale applies first, then rotation, translation and the parent. Under an unrotated
        // parent at x 10 with scale 3, a local x of 2 ends at 10 + 3 * 2 = 16.
        _world = _parent ? _parent->LocalToWorldMatrix() * local : local;
        _dirty = false;
    }
    return _world;
}

Mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vec3 Transform::Position() const { return Vec3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(const Vec3& p) {
    if (_parent)
        SetLocalPosition(_parent->InverseTransformPoint(p));
    else
        SetLocalPosition(p);
}

// Multiplied up the parents rather than taken from the matrix, whose axes also carry scale.
Quat Transform::Rotation() const { return _parent ? glm::normalize(_parent->Rotation() * _localRotation) : _localRotation; }

void Transform::SetRotation(const Quat& q) {
    if (_parent)
        SetLocalRotation(glm::inverse(_parent->Rotation()) * q);
    else
        SetLocalRotation(q);
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(LocalToWorldMatrix() * Vec4(local, 1.0f)); }
Vec3 Transform::InverseTransformPoint(const Vec3& world) const { return Vec3(WorldToLocalMatrix() * Vec4(world, 1.0f)); }

void Transform::Translate(const Vec3& d, Space space) {
    if (space == Space::World)
        SetPosition(Position() + d);
    else
        SetPosition(Position() + TransformDirection(d));
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
    if (space == Space::Self)
        SetLocalRotation(_localRotation * AngleAxis(degrees, axis));
    else
        SetRotation(AngleAxis(degrees, axis) * Rotation());
}

void Transform::Rotate(const Vec3& euler, Space space) {
    Quat q = QuatFromEuler(euler);
    if (space == Space::Self)
        SetLocalRotation(_localRotation * q);
    else
        SetRotation(q * Rotation());
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& up) {
    Vec3 d = worldPoint - Position();
    // The squared length is tested, so a point within about 0.000001 units gives no usable
    // direction and leaves the rotation alone.
    if (SqrMagnitude(d) > 1e-12f) SetRotation(LookRotation(d, up));
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& sib = _parent->_children;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    _parent = nullptr;
    _gameObject->GetWorld().StructureChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) return;  // would make a cycle
    // Read before the detach, because Rotation and LossyScale walk the parents and would give
    // other values afterwards.
    Vec3 wp = Position();
    Quat wr = Rotation();
    Vec3 ws = LossyScale();
    bool wasActive = _gameObject->ActiveInHierarchy();
    DetachFromParent();
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    _gameObject->GetWorld().StructureChanged();
    if (worldPositionStays) {
        _localPosition = parent ? parent->InverseTransformPoint(wp) : wp;
        _localRotation = parent ? glm::normalize(glm::inverse(parent->Rotation()) * wr) : wr;
        Vec3 ps = parent ? parent->LossyScale() : Vec3(1);
        // A world scale of 6 under a parent of 2 gives 3 locally. A zero parent axis gives 0
        // instead of a division by zero.
        _localScale = Vec3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0);
    }
    MarkDirty();
    _gameObject->OnParentChanged(wasActive);
}

int Transform::SiblingIndex() const {
    if (!_parent) return 0;
    auto& sib = _parent->_children;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& sib = _parent->_children;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Clamped after the removal, so the index counts the other siblings: in A, B, C, moving A to 2
    // gives B, C, A, and a larger index does the same.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

// Takes the first child of each name and does not go back: with two children "a", the path "a/b"
// searches only the first. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->_children)
            if (c->gameObject().Name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// A child's whole subtree is searched before the next sibling, so a deep match under the first
// child wins over a direct second child.
Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* c : _children) {
        if (c->gameObject().Name() == name) return c;
        if (Transform* t = c->FindDeep(name)) return t;
    }
    return nullptr;
}

}  // namespace engine
