#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ElementCell.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/RondixVerticalRect.h"

/// One mining buff of the hub's buff list: row `index` of the buff table, its icon
/// untinted and its description.
class ElementMinerBuff : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Miner/Element_MinerBuff";
    engine::Ref<engine::Text> text_Des;
    engine::Ref<engine::Image> icon;

    ElementMinerBuff() = default;
    explicit ElementMinerBuff(engine::UiRect* trans) { SetLinkedTrans(trans); }
    static std::unique_ptr<ElementMinerBuff> CreateInstance() { return Spawn<ElementMinerBuff>(); }

    void FindMember() override {
        text_Des = Child<engine::Text>("Text_Des");
        icon = Child<engine::Image>("_Icon");
    }
    void UpdateInfo(MsgArgs* args) override;
};

/// The hub's reference list of every mining buff, offerable or not. Main thread only.
class UIMinerBuffList : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Miner/Canvas_MinerBuffList";
    static int RegistSystem(const std::string& className);

    engine::Ref<engine::Button> button_Return;
    engine::Ref<RondixVerticalRect> list;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    /// Closes at once, without the close tween.
    void OnClickReturn();
};

/// The mining mode's rules, fixed content of its template. Main thread only.
class UIMinerInfo : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Miner/Canvas_MinerInfo";
    static int RegistSystem(const std::string& className);

    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
};
