#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "screens/menu/TaskCardParts.h"
#include "ui/cells/ElementCell.h"

/// One achievement of the current chapter: its text, progress and reward, and the claim
/// once it is complete. The claim pays and marks in one step.
class ElementAchievement : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Achievement/Element_Achievement";

    ~ElementAchievement() override;

    /// The row's achievement id; 0 while unbound.
    int m_achieve = 0;

    engine::Ref<engine::Button> button_Sure;
    TaskCardParts parts;

    void FindMember() override;
    void OnInit() override;
    void UpdateInfo(MsgArgs* args) override;
    void Dispose() override;
    void OnClickClaim();
};
