/*
 * Finds a node anywhere below a parent by name or path, and attaches one node under another with a
 * neutral local placement.
 */
#include "ui/core/EngineHelper.h"

engine::Transform* EngineHelper::FindTheChildNode(engine::Transform* parent, const std::string& childName) {
    if (!parent) return nullptr;
    if (engine::Transform* found = parent->Find(childName)) return found;
    // Reached only when the parent's own lookup fails; the first child whose subtree holds a match
    // ends the walk.
    for (engine::Transform* child : parent->children())
        if (engine::Transform* found = FindTheChildNode(child, childName)) return found;
    return nullptr;
}

void EngineHelper::AddChildNodeToParentNode(engine::Transform* parent, engine::Transform* child) {
    if (!child) return;
    child->SetParent(parent, false);
    child->SetLocalPosition(engine::Vector3());
    child->SetLocalEulerAngles(engine::Vector3());
    child->SetLocalScale(engine::Vector3::one());
}
