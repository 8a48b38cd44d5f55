/*
 * Runs one face-down card of the recruit screen: a click decides how the card is drawn, credits
 * the result and turns it over. OnClick tries the first guide, then the second, then a video draw
 * if a card was already drawn, and otherwise a draw for diamonds. Each way stores its result in
 * block, which Reveal shows and Run reports to the owner. SetExCom arms the card and Reveal locks
 * it again, so one arming gives one draw.
 */
#include "screens/shop/ExComRecruitFrag.h"

#include <optional>

#include "config/ChoukaDropGroupConfig.h"
#include "config/ItemConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/account/GuideManager.h"
#include "data/items/IconSprites.h"
#include "data/items/ItemConfigData.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/shop/ShopDataManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "screens/shop/UIBuyDiamond.h"
#include "screens/shop/UIRecruitVideo.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"
#include "ui/popups/UIHud.h"

namespace {
constexpr int FirstGuide = 1524, SecondGuideStart = 2350, SecondGuide = 4304;
constexpr int BuyDiamondFuncID = 122;
constexpr int FragmentType = 1, VideoQuality = 2;
constexpr float RevealDelay = 0.3f;

void TriggerRecruit(const DropBlock& b) {
    const ItemConfig* item = ItemConfig::GetConfigByID(b.ID);
    // An item without a config row is counted under quality 0.
    LogicStatiscManager::Instance().Trigger(StatiscTP::Recruit, item ? item->Color : 0, b.ID, -1, 1);
}

void BroadcastRecruit(int id) {
    MsgArgs args(MsgArgs::Array{id});
    MsgManager::Instance().Broadcast(BattleMsg::Recruit, &args);
}

void DotGained(DotID id, const DropBlock& b, const DotArgs& args) {
    // Passes null for the cost, since these draws take no items.
    SDKHelper::ItemCounts added{{b.ID, b.NUM}};
    SDKHelper::Instance().Dot(id, nullptr, &added, args);
}

/// The first entry of quality 2 in the pool's row, which the first video card of an
/// account gives instead of a weighted draw.
std::optional<DropBlock> FirstVideoBlock(int poolId) {
    const ChoukaDropGroupConfig* row = ChoukaDropGroupConfig::GetConfigByID(poolId);
    if (!row) return std::nullopt;
    // The two lists are read in pairs, so the shorter one sets the end; with 5 items and 4 numbers
    // the fifth item is never considered.
    for (std::size_t i = 0; i < row->DropGroups.size() && i < row->DropGroupsNumber.size(); ++i) {
        const ItemConfig* item = ItemConfig::GetConfigByID(row->DropGroups[i]);
        if (item && item->Color == VideoQuality)
            return DropBlock(row->DropGroups[i], row->DropGroupsNumber[i], static_cast<int>(i));
    }
    // Nothing of that quality in the pool; VideoDraw then falls back to the weighted draw.
    return std::nullopt;
}
}  // namespace

ExComRecruitFrag::ExComRecruitFrag(engine::UiRect* trans) : ChoukaCardFace(trans), recTrans(trans) {
    if (!trans) return;
    button_self = trans->gameObject()->GetComponent<engine::Button>();
    recTrans_red = ExComParts::ChildRect(trans, "Content/Image_Bg2/_red");
    recTrans_Vfx = ExComParts::ChildRect(trans, "Content/_Vfx");
    anims = AnimationManager::GetAllAnim(trans->gameObject());
    if (button_self) button_self->onClick().AddListener(this, &ExComRecruitFrag::OnClick);
}

ExComRecruitFrag::~ExComRecruitFrag() {
    // The delayed reveal captures this, so it must be stopped before the card is gone.
    TimeTools::StopDelayPlayFunc(revealDelay);
    if (button_self) button_self->onClick().RemoveListener(this, &ExComRecruitFrag::OnClick);
}

std::unique_ptr<ExComRecruitFrag> ExComRecruitFrag::CreateInstance() {
    return ExComParts::Create<ExComRecruitFrag>();
}

void ExComRecruitFrag::SetClickable(bool on) {
    if (button_self) button_self->SetInteractable(on);
}

void ExComRecruitFrag::SetExCom(int i, int pool, Callback cb) {
    index = i;
    poolId = pool;
    callBack = std::move(cb);
    SetClickable(true);
    // A reused card may still be playing its last reveal.
    AnimationManager::StopSelf(anims, "openka");
    ExComParts::Show(recTrans_red, false);
    const GuideManager& guides = GuideManager::Instance();
    // Both guide flags are taken when the card is dealt and stay fixed until the next SetExCom,
    // even if a draw saves the guide in between.
    isGuide = !guides.IsSaveGuide(FirstGuide);
    isGuide2 = guides.IsSaveGuide(SecondGuideStart) && !guides.IsSaveGuide(SecondGuide);
}

void ExComRecruitFrag::CloseExCom() {
    callBack = nullptr;
    // An index of -1 marks the card as closed; OnClick and VideoDraw both return on it.
    index = poolId = -1;
    SetClickable(false);
    TimeTools::StopDelayPlayFunc(revealDelay);
}

void ExComRecruitFrag::Run() {
    // Runs a copy, because the callback may call CloseExCom, which clears callBack.
    if (Callback run = callBack) run(index, block);
}

void ExComRecruitFrag::OnClick() {
    if (index < 0) return;
    ShopDataManager& shop = ShopDataManager::Instance();
    if (isGuide) return GuideDraw();
    // Until this guide is saved, the card gives a fixed block from the common settings at no cost.
    // Saving it here makes the next click take one of the normal ways.
    if (!GuideManager::Instance().IsSaveGuide(SecondGuide)) {
        const CommonData& common = CommonData::Current();
        block = DropBlock(common.FreeRecruit3ID, common.FreeRecruit3Num, 0);
        shop.AddInUIChoukaCount();
        ItemManager::Instance().AddItem(block.ID, block.NUM);
        GuideManager::Instance().SaveGuide(SecondGuide);
        TriggerRecruit(block);
        shop.SaveFirstVideoChouka();
        Run();
        DotGained(DotID::RecruitChoukaVideo, block, {shop.CurInUIChoukaCount(), block.ToString(), 2});
        // isGuide2 was read in SetExCom, before the guide was saved, so a card dealt during the
        // guide still turns without delay.
        return Reveal();
    }
    if (shop.CurInUIChoukaCount() > 0) {
        // Nothing is drawn yet; the block is chosen only when the video screen calls back with the
        // way it was claimed.
        const std::function<void(DOT_ClaimWay)> draw = [this](DOT_ClaimWay way) { VideoDraw(way); };
        return UIHud::OpenScreen(UIRecruitVideo::Path, {draw});
    }
    PaidDraw();
}

// Gives the two fixed cards of the first guide, told apart by the count of cards drawn so far. The
// first is only shown; the second credits, counts and reports both.
void ExComRecruitFrag::GuideDraw() {
    ShopDataManager& shop = ShopDataManager::Instance();
    const CommonData& common = CommonData::Current();
    if (shop.CurInUIChoukaCount() == 0) {
        // The first card waits for the second, which credits both.
        block = DropBlock(common.FreeRecruit1ID, common.FreeRecruit1Num, 0);
        shop.AddInUIChoukaCount();
    } else {
        block = DropBlock(common.FreeRecruit2ID, common.FreeRecruit2Num, 0);
        shop.AddInUIChoukaCount();
        const DropBlock first(common.FreeRecruit1ID, common.FreeRecruit1Num, 0);
        ItemManager::Instance().AddItem(first.ID, first.NUM);
        ItemManager::Instance().AddItem(block.ID, block.NUM);
        TriggerRecruit(first);
        TriggerRecruit(block);
        BroadcastRecruit(common.FreeRecruit2ID);
        const int count = shop.CurInUIChoukaCount();
        // The first card is reported with the count it had when drawn: with two cards drawn, the
        // reports carry 1 and 2.
        DotGained(DotID::RecruitChoukaFree, first, {count - 1, first.ToString()});
        DotGained(DotID::RecruitChoukaFree, block, {count, block.ToString()});
    }
    Reveal();
    Run();
}

void ExComRecruitFrag::PaidDraw() {
    const std::int64_t cost = CommonData::Current().RecruitOneDam;
    ItemManager& items = ItemManager::Instance();
    // With a cost of 300 and 120 diamonds owned, the purchase screen is opened for the missing
    // 180. The method returns before Reveal, so the card stays clickable for another try.
    if (items.Diamonds() < cost) {
        if (OpenFuncManager::Instance().IsFuncOpen(BuyDiamondFuncID))
            UIHud::OpenScreen(UIBuyDiamond::Path, {cost - items.Diamonds()});
        else
            ExComHitMessage::HitItemLess(ItemManager::DIAMONDS);
        return;
    }
    ShopDataManager& shop = ShopDataManager::Instance();
    items.DelItem(ItemManager::DIAMONDS, cost);
    block = shop.ChouKa(poolId);
    // Must come before AddItem: Reveal marks a fragment as new only while none is owned.
    Reveal();
    items.AddItem(block.ID, block.NUM);
    TriggerRecruit(block);
    Run();
    shop.AddBlesingPro();
    BroadcastRecruit(block.ID);
    SDKHelper::ItemCounts paid{{ItemManager::DIAMONDS, cost}}, added{{block.ID, block.NUM}};
    SDKHelper::Instance().Dot(DotID::RecruitChoukaMoney, &paid, &added, {shop.CurInUIChoukaCount(), block.ToString()});
}

void ExComRecruitFrag::VideoDraw(DOT_ClaimWay way) {
    // The video screen answers later, and the card may have been closed in the meantime.
    if (index < 0) return;
    ShopDataManager& shop = ShopDataManager::Instance();
    const ShopDataLocalData* data = shop.LocalData();
    std::optional<DropBlock> first = data && data->IsFristVideoChouka ? FirstVideoBlock(poolId) : std::nullopt;
    if (first) {
        block = *first;
        // The fixed block bypasses ChouKa, so the card is added to the count here; Reveal and the
        // report below read that count.
        shop.AddInUIChoukaCount();
    } else {
        block = shop.ChouKa(poolId);
    }
    // As in PaidDraw, the card is shown before the item is credited, or a first fragment would not
    // be marked as new.
    Reveal();
    ItemManager::Instance().AddItem(block.ID, block.NUM);
    TriggerRecruit(block);
    shop.SaveFirstVideoChouka();
    Run();
    BroadcastRecruit(block.ID);
    DotGained(DotID::RecruitChoukaVideo, block, {shop.CurInUIChoukaCount(), block.ToString(), static_cast<int>(way)});
}

// Draws block on the card face, starts the turn and locks the card. The count has to be up to date
// before this call, because it decides whether the turn waits.
void ExComRecruitFrag::Reveal() {
    const ItemConfigData display(block.ID);
    ShowBlock(display, block.NUM);
    const bool fragment = display.Type == FragmentType;
    if (image_New) {
        IconSprites::SetByLang(image_New.get(), "new2");
        image_New->SetEnabled(fragment && ItemManager::Instance().Item().Item(block.ID) == 0);
    }
    const ItemConfig* item = ItemConfig::GetConfigByID(block.ID);
    // Only a fragment leads to a role through Arg1; other items show their own name and no role
    // light.
    const PlayerCharacterConfig* role =
        fragment && item ? CharacterManager::Instance().GetRoleConfig(item->Arg1) : nullptr;
    if (text_Name) text_Name->SetText(Formula::GetLanguage(role ? role->Name : display.Name));
    if (image_QuideLight) image_QuideLight->SetEnabled(role != nullptr);
    const int count = ShopDataManager::Instance().CurInUIChoukaCount();
    // Drops a turn still waiting, so that two cannot run on the same card.
    TimeTools::StopDelayPlayFunc(revealDelay);
    // Guide cards and the first card turn at once; from the second card on, the turn waits 0.3
    // seconds.
    if (isGuide || isGuide2 || count == 1)
        AnimationManager::Restart(anims, "openka");
    else
        revealDelay = TimeTools::DelayPlayFunction(RevealDelay, [this] { AnimationManager::Restart(anims, "openka"); });
    // Blocks a second draw from the same card until SetExCom deals it again.
    SetClickable(false);
    ExComParts::Show(recTrans_Vfx, false);
}
