/*
 * Ties one point object of the map scene to the model point with the same key. `Install` finds the
 * object's parts and subscribes to its taps, `Refresh` turns the model's status into visibility,
 * mark, arrow and grey, and `OnClick` hands an enterable point to the map manager. `Uninstall` has
 * to run before the controller is destroyed, because the touch handler is subscribed with `this`.
 */
#include "screens/instances/ExpeditionInstanceMapPoint.h"

#include "data/progression/ExpeditionInstanceManager.h"
#include "engine/assets/Material.h"
#include "screens/instances/ExpeditionInstanceMapMgr.h"
#include "ui/SpriteAtlasHelper.h"

namespace {
// Null for a null object or a missing child, so a template lacking a part only loses that part's
// effect.
engine::SceneObject* Child(engine::SceneObject* obj, const char* name) {
    engine::Transform* t = obj ? obj->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}
}  // namespace

void ExpeditionInstanceMapPoint::Install(const ExpeditionMapPoint& data, engine::SceneObject* obj) {
    m_key = data.Key();
    m_obj = obj;
    if (engine::SceneObject* icon = Child(obj, "IconSprite")) m_pointIcon = icon->GetComponent<engine::SpriteRenderer>();
    m_statusCmp = Child(obj, "StatusCmp");
    m_arrow = Child(obj, "IconArrow");
    if (engine::SceneObject* pivot = Child(obj, "PhysicalSubPivot")) PhysicalSubPivot = pivot->transform();
    // The sprite name is the prefix plus the type's number, so type 3 ends in "icon_3". It is
    // chosen only here: a later change of type does not alter the icon.
    if (engine::SpriteRenderer* icon = m_pointIcon.get())
        icon->SetSprite(SpriteAtlasHelper::Instance().GetSprite(IconPrefix + std::to_string(static_cast<int>(data.Type))));
    m_touchEventHandler = obj ? obj->GetComponent<TouchEventHandler>() : nullptr;
    if (TouchEventHandler* touch = m_touchEventHandler.get()) touch->OnClick.Add(this, &ExpeditionInstanceMapPoint::OnClick);
}

// Unsubscribes while the handler reference is still set. The edge objects are only let go here,
// not destroyed, and the key stays.
void ExpeditionInstanceMapPoint::Uninstall() {
    if (TouchEventHandler* touch = m_touchEventHandler.get())
        touch->OnClick.Remove(this, &ExpeditionInstanceMapPoint::OnClick);
    m_touchEventHandler = nullptr;
    m_obj = nullptr;
    m_pointIcon = nullptr;
    m_statusCmp = nullptr;
    m_arrow = nullptr;
    PhysicalSubPivot = nullptr;
    LEdge = nullptr;
    REdge = nullptr;
}

ExpeditionMapPoint* ExpeditionInstanceMapPoint::Data() const {
    const ExpeditionMap* map = ExpeditionInstanceManager::Instance().Map();
    if (!map) return nullptr;
    // Both start at -1, outside the map, until `SplitKey` fills them.
    int row = -1, colum = -1;
    ExpeditionMapPoint::SplitKey(m_key, row, colum);
    return map->GetPoint(row, colum);
}

void ExpeditionInstanceMapPoint::Refresh() {
    const ExpeditionMapPoint* data = Data();
    engine::SceneObject* obj = m_obj.get();
    if (!data || !obj) return;
    const ExpeditionMapPointStatus status = data->Status;
    obj->SetActive(status != ExpeditionMapPointStatus::UnReachAble);
    // The parts of a hidden point are left as they were; they are set again once its status makes
    // it visible.
    if (status == ExpeditionMapPointStatus::UnReachAble) return;
    const bool current = ExpeditionInstanceManager::Instance().GetCurProPointKey() == m_key;
    // The point the player stands on is completed too, but shows no mark while it is current.
    if (engine::SceneObject* done = m_statusCmp.get())
        done->SetActive(status == ExpeditionMapPointStatus::Completed && !current);
    if (engine::SceneObject* arrow = m_arrow.get()) arrow->SetActive(status == ExpeditionMapPointStatus::Will);
    if (engine::SpriteRenderer* icon = m_pointIcon.get())
        icon->material()->SetFloat("_GrayScale", status == ExpeditionMapPointStatus::Wait ? 1.0f : 0.0f);
}

void ExpeditionInstanceMapPoint::OnClick() {
    const ExpeditionMapPoint* data = Data();
    // Only the status is tested here; the manager still decides whether the point follows the
    // current one and someone is seated.
    if (!data || data->Status != ExpeditionMapPointStatus::Will) return;
    ExpeditionInstanceMapMgr::Instance().GoToNextPoint(*this);
}
