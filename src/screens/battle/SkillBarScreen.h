#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "screens/battle/SkillButtonRow.h"
#include "ui/HotFix/BaseUI.h"

class PlayerContr;

/// A battle's bar of six skill buttons, the same in every mode but for its buttons'
/// form and node names. It binds them to the line-up once the battle scene is ready and
/// owns the common cooldown every cast starts; it listens for the scene only while
/// shown, since the screen object outlives every battle.
class SkillBarScreen : public NuvoFramework::HotFix::BaseUI {
public:
    engine::Ref<engine::Text> text_EnenrgyPower;
    engine::Ref<engine::UiRect> recTrans_ScrollView;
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

protected:
    /// `buttonNode` names button i's node under "_ScrollView/Content/" when followed by
    /// i and ")".
    SkillBarScreen(SkillButtonRow::MakeButton make, std::string buttonNode);
    ExComSkillCore* ButtonCore(int i) const;

private:
    void SetUIType();

    SkillButtonRow::MakeButton make_;
    std::string buttonNode_;
};
