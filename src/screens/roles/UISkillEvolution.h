#pragma once
#include <array>
#include <string>

#include "data/items/ItemManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

struct SkillBaseConfig;

/// The nine evolution levels of one role's main skill as a tree of nodes, the skill of the
/// highest level reached and the evolution material held. A node opens its level's pop-up,
/// which evolves the skill and reports back. Shown with [0] `int` role.
class UISkillEvolution : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Role/Canvas_SkillEvolution";
    static constexpr const char* ShopPopupPath = "Prefabs/UI/Shop/Canvas_BuyPopupToShop";
    static constexpr int NodeCount = 9;
    static constexpr int MaterialSourceFunc = 134;
    static constexpr int ShortText = 510020;
    static constexpr int SourceText = 510021;
    static constexpr int LockedText = 521041;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    struct Node {
        engine::Ref<engine::Image> progress;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::UiRect> newSkillLock;
        engine::Ref<engine::UiRect> red;
    };

    ~UISkillEvolution() override;

    int roleId = -1;
    int itemType = -1;
    const SkillBaseConfig* curConfig = nullptr;

    engine::Ref<engine::UiRect> recTrans_NumBg;
    engine::Ref<engine::Image> image_NumIcon;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::UiRect> recTrans_Name;
    engine::Ref<engine::Text> text_ItemName;
    engine::Ref<engine::Image> image_NameIcon;
    engine::Ref<engine::Text> text_Source;
    engine::Ref<engine::Text> text_Locked;
    engine::Ref<engine::Image> image_SkillIcon;
    engine::Ref<engine::Text> text_SkillName;
    engine::Ref<engine::Text> text_SkillDes;
    engine::Ref<engine::Button> button_Return;
    std::array<Node, NodeCount> nodes;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void Refresh();
    /// The material panel; also the listener of the material's count.
    void RefreshRes();
    void SetCurSkill();
    void OnClickNode(int level);
    /// The pop-up's report for level `level`: -1 short of material, 0 evolved.
    void OnResult(int level, int result);
    void OnClickReturn();

private:
    void OnItemChanged(int, int) { RefreshRes(); }
    void Listen(bool on);

    ItemManager::ItemListener::Handler itemListener =
        ItemManager::ItemListener::Bind(this, &UISkillEvolution::OnItemChanged);
    int listenedItem = -1;
};
