/*
 * Draws one trap point from TrapManager's data. The cell's index picks a point id from the
 * manager's list, and that id is then the key for two lookups: whether the point is unlocked, and
 * which trap stands on it. UpdateInfo goes from locked to empty to filled and returns as soon as
 * the look is settled.
 */
#include "screens/community/ElementTrapPoint.h"

#include <algorithm>
#include <string>

#include "config/TrapConfig.h"
#include "data/items/IconSprites.h"
#include "data/community/TrapManager.h"
#include "ui/widgets/ExComParts.h"

namespace {

constexpr engine::Color Normal{1, 1, 1, 1};
constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

ElementTrapPoint::~ElementTrapPoint() {
    if (toggle_self) toggle_self->onValueChanged().RemoveAllListeners();
}

void ElementTrapPoint::FindMember() {
    // The toggle sits on the cell's root itself, not on a child.
    toggle_self = Root() ? Root()->gameObject()->GetComponent<engine::Toggle>() : nullptr;
    image_Bg = Child<engine::Image>("Image_Bg");
    image_Trap = Child<engine::Image>("Image_Trap");
    recTrans_No = Child<engine::UiRect>("Image_No");
    recTrans_Lock = Child<engine::UiRect>("Image_Lock");
    recTrans_Select = Child<engine::UiRect>("_Select");
}

void ElementTrapPoint::UpdateInfo(MsgArgs*) {
    // Point ids are the designers' (from 1), in the order they were unlocked.
    const auto& points = TrapManager::Instance().sTrapPointData_List;
    const bool listed = index >= 0 && static_cast<std::size_t>(index) < points.size();
    m_Index = listed ? points[static_cast<std::size_t>(index)].first : -1;
    if (Root()) Root()->gameObject()->SetName(std::to_string(m_Index));
    ExComParts::Show(recTrans_Select, false);
    if (toggle_self) {
        toggle_self->onValueChanged().RemoveAllListeners();
        toggle_self->SetGroup(toggleGroup.get());
    }
    const TrapLocalData& data = TrapManager::Instance().Data();
    // A row past the list carries -1, which matches no point id from 1 up, so it is drawn locked.
    const bool unlocked = std::find(data.TrapUnlockData.begin(), data.TrapUnlockData.end(), m_Index) != data.TrapUnlockData.end();
    ExComParts::Show(recTrans_Lock, !unlocked);
    if (image_Bg) image_Bg->SetColor(unlocked ? Normal : Grey);
    if (!unlocked) {
        ExComParts::Show(recTrans_No, false);
        ExComParts::Show(image_Trap, false);
        return;
    }
    const auto it = data.TrapConfigDic.find(m_Index);
    // No entry counts as trap 0, the same as an empty point: with only point 2 mapped to trap 5,
    // an unlocked point 3 shows Image_No.
    const int trap = it == data.TrapConfigDic.end() ? 0 : it->second;
    ExComParts::Show(recTrans_No, trap <= 0);
    ExComParts::Show(image_Trap, trap > 0);
    if (trap <= 0) return;
    const TrapConfig* row = TrapConfig::GetConfigByID(trap);
    // A trap id without a config row clears the sprite, so no earlier trap's picture stays.
    if (image_Trap) image_Trap->SetSprite(row ? IconSprites::Get(row->Icon) : nullptr);
    if (toggle_self) toggle_self->onValueChanged().AddListener([](bool) {});
}
