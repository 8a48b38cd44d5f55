#pragma once
#include <map>
#include <memory>

#include "data/items/ItemManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/cells/ElementCell.h"
#include "ui/widgets/ExObj/ExObjCoinBtn.h"

struct Trap_LevelConfig;

/// One trap of the trap building's level list: its level, attack and power, and the coin
/// button that unlocks or raises it while the building's level allows. Row i is the i-th
/// trap of `TrapManager.BuildAttribCFG`.
class ElementBuildTrap_Item : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/Trap/Element_BuildTrap_Item";
    static constexpr const char* TrapUnlockPath = "Prefabs/UI/Community/Trap/Canvas_TrapLevelUnlock";

    /// Taken when the cell is bound; null before.
    const std::map<int, int>* AttribLevel = nullptr;
    int sCurAttribID = 0;
    int sCurAttribLevel = 0;
    const Trap_LevelConfig* sCurrentConfig = nullptr;

    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_LevelDetail;
    engine::Ref<engine::UiRect> recTrans_LevelUpgrad;
    std::unique_ptr<ExObjCoinBtn> exObj_CoinBtn;
    engine::Ref<engine::Text> text_UnlockDes;
    engine::Ref<engine::Text> text_Quality;
    engine::Ref<engine::Image> image_NameGrade;
    engine::Ref<engine::Text> text_GradeDesc;
    engine::Ref<engine::UiRect> recTrans_Node_Power;
    engine::Ref<engine::Image> image_IconForce;
    engine::Ref<engine::Text> text_AllPower;
    engine::Ref<engine::UiRect> recTrans_Battle;
    engine::Ref<engine::UiRect> recTrans_MaxLabel;

    ElementBuildTrap_Item() = default;
    explicit ElementBuildTrap_Item(engine::UiRect* trans) { SetLinkedTrans(trans); }
    ~ElementBuildTrap_Item() override;
    static std::unique_ptr<ElementBuildTrap_Item> CreateInstance() { return Spawn<ElementBuildTrap_Item>(); }

    void FindMember() override;
    void OnInit() override;
    void UpdateInfo(MsgArgs* args) override;
    void Dispose() override;
    void OnClickLevelup();

private:
    void Refresh();
    void RefreshRed(int = 0, int = 0);

    ItemManager::ItemListener::Handler coinListener_ = ItemManager::ItemListener::Bind(this, &ElementBuildTrap_Item::RefreshRed);
    bool listening_ = false;
};
