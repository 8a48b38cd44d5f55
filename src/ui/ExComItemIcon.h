#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

/// The shared item icon over one instance of its template. So far it only holds the
/// instance; host screens fill it once the icon's drawing is built.
class ExComItemIcon {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Common/ExCom_ItemIcon";
    explicit ExComItemIcon(engine::RectTransform* trans) : recTrans(trans) {}
    engine::Ref<engine::RectTransform> recTrans;
};
