#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "data/items/ItemManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/shop/ExComRecruitFrag.h"
#include "ui/AnimationManager.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

struct ChoukaDropGroupConfig;

/// One visit of an older card-draw pool: three face-down cards turned one by one, the
/// shown bonus growing with each, and the visit's results shown together after the
/// last. Argument: the pool's position in the pool list.
class UIRecruitChouka : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Recruit/Canvas_RecruitChouka";
    static constexpr int CardCount = 3;
    static constexpr float ResultDelay = 0.5f;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    ~UIRecruitChouka() override;

    engine::Ref<engine::UiRect> recTrans_LC_500172;
    engine::Ref<engine::Text> text_Prop;
    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::UiRect> recTrans_VfxUp;
    engine::Ref<engine::Image> image_Lang;
    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::UiRect> recTrans_Money;
    engine::Ref<engine::Text> text_CostMoney;
    engine::Ref<engine::UiRect> recTrans_Free;
    engine::Ref<engine::UiRect> recTrans_Video;
    std::array<std::unique_ptr<ExComRecruitFrag>, CardCount> cards;
    AnimationManager::Anims anims;

    int position = 0;
    const ChoukaDropGroupConfig* row = nullptr;
    /// Cards allowed in this visit.
    int maxNum = 0;
    /// The leave question was asked in this visit.
    bool isAsk = false;
    /// Item id to the total drawn in this visit.
    ItemManager::ItemCountDic addKaDic;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnCardDrawn(int index, const DropBlock& block);
    void OnClickReturn();
    void CloseSelf();

private:
    void BindCards(int count);
    std::int64_t resultDelay = 0;
};
