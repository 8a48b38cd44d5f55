#pragma once
#include <string>

#include "data/progression/ExpeditionMapPoint.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "ui/core/TouchEventHandler.h"

/// The controller of one point object of the expedition map scene: its icon, done mark,
/// arrow and the two edges to its children. It names its model point by key and finds it
/// in the expedition's current map on each use, so a replaced map leaves nothing dangling.
/// Owned by the map manager; main thread only.
class ExpeditionInstanceMapPoint {
public:
    static constexpr const char* IconPrefix = "LoadImage/ExpeditionInstance/map_point_type_icon_";

    engine::Ref<engine::SceneObject> m_obj;
    engine::Ref<engine::SpriteRenderer> m_pointIcon;
    engine::Ref<engine::SceneObject> m_statusCmp;
    engine::Ref<engine::SceneObject> m_arrow;
    engine::Ref<engine::Transform> PhysicalSubPivot;
    engine::Ref<TouchEventHandler> m_touchEventHandler;
    engine::Ref<engine::SceneObject> LEdge;
    engine::Ref<engine::SceneObject> REdge;

    /// Keeps the point's key and its object, finds the children, sets the icon of the
    /// point's type and listens to taps on the object.
    void Install(const ExpeditionMapPoint& data, engine::SceneObject* obj);
    /// Stops listening and drops every reference.
    void Uninstall();
    /// Shows the point's status on its object.
    void Refresh();
    /// A tap: only a point that can be entered now asks to be entered.
    void OnClick();

    const std::string& Key() const { return m_key; }
    /// The model point in the expedition's current map; null once that map is gone.
    ExpeditionMapPoint* Data() const;

private:
    std::string m_key;
};
