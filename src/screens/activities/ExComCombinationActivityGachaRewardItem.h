#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/widgets/ExComItemIcon.h"

/// One cell of a slot board: a preview reward with its count and a badge of how many
/// times the current draw has landed on it. Built on a child of the tab's template.
class ExComCombinationActivityGachaRewardItem {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/CombinationActivity/ExCom_CombinationActivityGachaRewardItem";

    explicit ExComCombinationActivityGachaRewardItem(engine::UiRect* root);
    virtual ~ExComCombinationActivityGachaRewardItem();
    ExComCombinationActivityGachaRewardItem(const ExComCombinationActivityGachaRewardItem&) = delete;
    ExComCombinationActivityGachaRewardItem& operator=(const ExComCombinationActivityGachaRewardItem&) = delete;
    /// A new cell over an unparented copy of the template; null when it is missing.
    static std::unique_ptr<ExComCombinationActivityGachaRewardItem> CreateInstance();

    /// Hits of the current draw.
    int gachaNum = 0;
    engine::Ref<engine::UiRect> recTrans;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::UiRect> recTrans_GachaNum;
    engine::Ref<engine::Text> text_GachaNum;

    void OnInite() {}
    void SetExCom(int aID, int aNum);
    void SetGachaNum(int num);
    void AddGachaNum(int num);
    void CloseExCom() { gachaNum = 0; }

protected:
    /// Icon (tappable for its info) and count.
    void SetReward(int aID, int aNum);
};
