#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "screens/battle/SkillButtonRow.h"
#include "ui/HotFix/BaseUI.h"

class PlayerContr;

/// The mining battle's bar of six skill buttons: binds them to the line-up once the battle
/// scene is ready and owns the common cooldown every cast starts. Hidden between battles
/// and kept through a close-all that is not forced; main thread only.
class UIMinerScene : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Miner/Canvas_MinerScene";
    static int RegistSystem(const std::string& className);

    /// The button nodes "_ScrollView/Content/ExCom_MinerSceneSkill (i)" under `root`, i from
    /// 0 to 5; a missing node is null.
    static std::array<engine::RectTransform*, SkillButtonRow::ButtonCount> ButtonNodes(engine::Transform* root);

    engine::Ref<engine::RectTransform> recTrans_ScrollView;
    /// The six buttons with the line-up binding and the common cooldown.
    std::unique_ptr<SkillButtonRow> skillRow;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    /// The roles bound at the scene's readiness, in seat order; empty otherwise.
    std::vector<PlayerContr*> playerList() const;
    int playCount() const { return skillRow ? skillRow->count : 0; }
    float curTime() const { return skillRow ? skillRow->curTime : 0; }
    float allTime() const { return skillRow ? skillRow->allTime : 0; }

private:
    void SetUIType();
};
