/*
 * Implements the transform hierarchy: sibling order, name lookup, and conversion between local and
 * world values. Setters for world values convert them into the parent's space and store local
 * ones, which marks the subtree stale. World matrix, rotation and position are then remade on
 * demand, each with its own flag and each from the parent's value. Changes of parent go through
 * World, whose root lists also give the sibling order of parentless transforms.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[static_cast<size_t>(i)];
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : World::Get().RootTransforms(gameObject()->scene());
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

// The index counts positions after this transform has been taken out. Moving A to 2 in [A, B, C]
// leaves [B, C] and inserts at the end, giving [B, C, A]. Out-of-range values are clamped.
void Transform::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : World::Get().RootTransforms(gameObject()->scene());
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    UIChanges::Note(gameObject());
}

// Relies on the clamp in SetSiblingIndex to turn a huge index into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Takes the first child matching each part and never backtracks, so with two siblings named "a",
// "a/b" searches only the first. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// The walk starts at this transform, so it counts as its own child; SetParent relies on that to
// refuse parenting a transform to itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// An unturned, unscaled child only shifts its parent's matrix, which saves a full matrix product.
Matrix4x4 Transform::WorldMatrix() const {
    if (!worldDirty_) return world_;
    const Quaternion r = localRotation_;
    const Vector3 s = localScale_;
    // The parent is made clean first, which keeps a stale subtree under every stale one.
    if (parent_ && r.x == 0 && r.y == 0 && r.z == 0 && r.w == 1 && s.x == 1 && s.y == 1 && s.z == 1)
        world_ = parent_->WorldMatrix().Translated(localPosition_);
    else if (parent_)
        world_ = parent_->WorldMatrix() * Matrix4x4::TRS(localPosition_, r, s);
    else
        world_ = Matrix4x4::TRS(localPosition_, r, s);
    worldDirty_ = false;
    return world_;
}

// Needs a parent; position() answers for roots before calling this.
Vector3 Transform::MakePosition() const {
    // The parent's kept matrix is read in place.
    if (parent_->worldDirty_) parent_->WorldMatrix();
    position_ = parent_->world_.MultiplyPoint3x4(localPosition_);
    positionDirty_ = false;
    return position_;
}

// With a parent at x = 10 and scale 2, world x = 14 gives (14 - 10) / 2 = 2. An axis with zero
// scale cannot be undone and yields 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undo translation, rotation, then scale, from the root down.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = p - localPosition_;
    // Most objects stand unturned and unscaled, and undoing nothing changes no value.
    const Quaternion r = localRotation_;
    if (r.x != 0 || r.y != 0 || r.z != 0 || r.w != 1) p = Quaternion::Inverse(r) * p;
    const Vector3 s = localScale_;
    if (s.x == 1 && s.y == 1 && s.z == 1) return p;
    auto div = [](float a, float s) { return s != 0 ? a / s : 0.0f; };
    return {div(p.x, s.x), div(p.y, s.y), div(p.z, s.z)};
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetUp(Vector3 direction) {
    const Vector3 from = Vector3::up();
    const Vector3 to = direction.normalized();
    const float dot = Vector3::Dot(from, to);
    if (to.sqrMagnitude() == 0 || dot >= 1.0f - 1e-7f) {
        SetRotation(Quaternion::identity());
        return;
    }
    // For opposite directions the cross product vanishes and gives no axis, so a fixed one is
    // used.
    if (dot <= -1.0f + 1e-7f) {
        SetRotation(Quaternion::AngleAxis(180, Vector3::forward()));
        return;
    }
    // Half-angle form of the turn from `from` to `to`.
    const Vector3 axis = Vector3::Cross(from, to);
    // Normalizing (axis, 1 + dot) halves the angle without trigonometry: direction (1, 0, 0) gives
    // (0, 0, -1, 1), a turn of -90 degrees about z.
    SetRotation(Quaternion{axis.x, axis.y, axis.z, 1 + dot}.normalized());
}

Quaternion Transform::rotation() const {
    if (!rotationDirty_) return rotation_;
    // Asking the parent first also refreshes its kept rotation, so no fresh rotation sits below a
    // stale one, which Invalidate's early stop depends on.
    rotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    rotationDirty_ = false;
    return rotation_;
}

void Transform::SetRotation(Quaternion world) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& list = parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    parent_ = nullptr;
    // The kept world values still include the old parent, so the whole subtree has to be marked
    // stale.
    Touch();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    if (!worldPositionStays) {
        World::Get().Reparent(this, newParent);
        return;
    }
    // World values must be read before Reparent, since afterwards they would be computed from the
    // new parent.
    const Vector3 pos = position();
    const Quaternion rot = rotation();
    const Vector3 scale = lossyScale();
    World::Get().Reparent(this, newParent);
    SetPosition(pos);
    SetRotation(rot);
    const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    // World scale 6 under a parent scale of 3 becomes local 2; where the parent's scale is 0, the
    // world value is stored undivided.
    auto div = [](float a, float s) { return s != 0 ? a / s : a; };
    localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
    Touch();
}

}  // namespace engine
