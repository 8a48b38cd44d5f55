#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/UIChanges.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

/// Position, rotation and scale of a scene object, and its place in the hierarchy.
/// Children are kept in sibling order.
class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    /// Re-parents (null for the scene root). With `worldPositionStays` the world
    /// position, rotation and scale are kept; otherwise the local values are.
    /// A UI rectangle keeps its anchor position when the local values are kept.
    virtual void SetParent(Transform* newParent, bool worldPositionStays = true);

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// A descendant by a name path "a/b/c", inactive ones included; null when absent.
    Transform* Find(std::string_view path) const;
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 v) {
        if (v.x == localPosition_.x && v.y == localPosition_.y && v.z == localPosition_.z) return;
        localPosition_ = v;
        Touch();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        if (q.x == localRotation_.x && q.y == localRotation_.y && q.z == localRotation_.z && q.w == localRotation_.w)
            return;
        localRotation_ = q;
        Touch();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 v) {
        if (v.x == localScale_.x && v.y == localScale_.y && v.z == localScale_.z) return;
        localScale_ = v;
        Touch();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const {
        if (!parent_) return localPosition_;
        return positionDirty_ ? MakePosition() : position_;
    }
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    /// The world scale, approximated per axis as the product of the local scales.
    Vector3 lossyScale() const;

    Matrix4x4 WorldMatrix() const;
    /// True while the world matrix made last is still valid: neither this transform nor
    /// one above it changed since. Whoever read the world matrix can tell from it that
    /// nothing in the chain moved.
    bool WorldKept() const { return !worldDirty_; }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    /// Turns the object the shortest way from no rotation so that its up axis points
    /// along `direction` (a half turn about z when it points straight down); a zero
    /// direction gives no rotation.
    void SetUp(Vector3 direction);
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 TransformPoint(Vector3 local) const { return WorldMatrix().MultiplyPoint3x4(local); }
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend class SceneObject;
    friend class World;
    void DetachFromParent();
    /// A change of the local values or the parent: this and every descendant's world
    /// matrix must be made again.
    void Touch() {
        MarkStale();
        for (Transform* c : children_) c->Invalidate();
        UIChanges::NoteMove();
    }
    // A kept value is made from its parent's kept one, so a stale transform's whole
    // subtree is stale and the walk stops where every kept value already is.
    void Invalidate() {
        if (worldDirty_ && rotationDirty_ && positionDirty_) return;
        MarkStale();
        for (Transform* c : children_) c->Invalidate();
    }
    void MarkStale() { worldDirty_ = rotationDirty_ = positionDirty_ = true; }
    Vector3 MakePosition() const;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    // The world matrix is kept until this transform or one above it changes: battle
    // code asks for positions many times a frame and most objects stand still, so a
    // change marks the subtree instead of every question walking up to the root.
    mutable Matrix4x4 world_;
    // The world rotation is a product of quaternions up the chain, not read from the
    // matrix, so it is kept beside it, made again the same way.
    mutable Quaternion rotation_;
    // The world position, read far more often than the matrix (every target search reads
    // every candidate's), is kept from the parent's matrix the same way.
    mutable Vector3 position_;
    mutable bool worldDirty_ = true;
    mutable bool rotationDirty_ = true;
    mutable bool positionDirty_ = true;
};

}  // namespace engine
