/*
 * Draws the pool list afresh on each show and keeps the blessing block in step with the shop data
 * while the screen is open. FindMember collects the nodes and OnAwake ties each button to its slot
 * index. OnShow then works out every slot's lock from the config row at the same index, and
 * OnClickSlot relies on that stored result. RefreshBlessing runs from OnShow and again on each
 * blessing message, which Listen subscribes to on show and drops on close or destruction.
 */
#include "screens/shop/UIRecruitMain.h"

#include <algorithm>

#include "config/ChoukaDropGroupConfig.h"
#include "data/CommonData.h"
#include "data/account/GuideManager.h"
#include "data/items/IconSprites.h"
#include "data/community/CommunityManager.h"
#include "data/shop/ShopDataManager.h"
#include "framework/BattleMsg.h"
#include "framework/CSExtention.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "screens/shop/UIOpenBlessingBag.h"
#include "screens/shop/UIRecruitChouka.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"
#include "ui/popups/UIHud.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {
// The blessing block shows once the recruit tutorial is over.
constexpr int BlessingGuide = 1524;
constexpr int UnlockDesText = 500178, BlessingProText = 171, BlessingGetText = 177, LockedText = 179;
// Completed with the slot index and a closing bracket, so slot 3 is looked up under "_Recruit
// (3)".
constexpr const char* SlotPath = "Scroll View/Viewport/Content/_Recruit (";

// The argument is a position in the config list, not a row's id. Any position outside the list
// gives null, which OnShow treats as a locked slot and OnClickSlot ignores.
const ChoukaDropGroupConfig* Row(int i) {
    const auto& rows = ChoukaDropGroupConfig::ConfigList();
    return i >= 0 && i < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(i)] : nullptr;
}
}  // namespace

// Covers a screen destroyed without OnClose; the handler is bound to this object and must not
// outlive it. After a normal close the call does nothing.
UIRecruitMain::~UIRecruitMain() { Listen(false); }

void UIRecruitMain::FindMember() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Normal;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingBlank;
    SetFlag(UIFlag::Fix);
    engine::Transform* root = RootAniTrans();
    image_Title = ExComParts::Child<engine::Image>(root, "Image_Title");
    recTrans_Blessing = ExComParts::ChildRect(root, "_Blessing");
    image_FudaiBG = ExComParts::Child<engine::Image>(root, "_Blessing/Image_FudaiBG");
    text_BlessingPro = ExComParts::Child<engine::Text>(root, "_Blessing/Text_BlessingPro");
    text_BlessingGet = ExComParts::Child<engine::Text>(root, "_Blessing/Text_BlessingGet");
    image_FudaiIcon = ExComParts::Child<engine::Image>(root, "_Blessing/Image_FudaiIcon");
    // Tracks just the nodes that count as required. A missing one is logged and the screen carries
    // on, which is why later code tests these pointers before use.
    bool whole = recTrans_Blessing && text_BlessingPro && text_BlessingGet;
    for (int i = 0; i < SlotCount; ++i) {
        const std::string p = SlotPath + std::to_string(i) + ")";
        Slot& s = slots[i];
        s.button = ExComParts::Child<engine::Button>(root, p);
        s.image_Bg = ExComParts::Child<engine::Image>(root, p + "/Image_Bg");
        s.image_Quilaty = ExComParts::Child<engine::Image>(root, p + "/Image_Quilaty");
        s.recTrans_Lock = ExComParts::ChildRect(root, p + "/Image_Lock");
        s.text_UnlockDes = ExComParts::Child<engine::Text>(root, p + "/Image_Lock/Text_UnlockDes");
        s.recTrans_Hot = ExComParts::ChildRect(root, p + "/_Hot");
        s.image_Show = ExComParts::Child<engine::Image>(root, p + "/_Hot/Img_Show");
        s.image_Hot = ExComParts::Child<engine::Image>(root, p + "/_Hot/Img_Hot");
        whole = whole && s.button && s.recTrans_Lock && s.recTrans_Hot;
    }
    if (!whole) Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
    anims = AnimationManager::GetAllAnim(root ? root->gameObject() : nullptr);
}

void UIRecruitMain::OnAwake() {
    for (int i = 0; i < SlotCount; ++i)
        if (slots[i].button) slots[i].button->onClick().AddListener([this, i] { OnClickSlot(i); });
}

// Repeated calls with the same value do nothing, so the handler is registered at most once.
// Unregistering first checks that the message manager still exists, because the destructor may run
// after it is gone.
void UIRecruitMain::Listen(bool on) {
    if (on == listening) return;
    listening = on;
    if (on) MsgManager::Instance().Register(BattleMsg::UpdataShopBlesingBagPro, blessingHandler);
    else if (MsgManager::HasInstance())
        MsgManager::Instance().UnRegister(BattleMsg::UpdataShopBlesingBagPro, blessingHandler);
}

void UIRecruitMain::OnShow(const ShowArgs&) {
    Listen(true);
    const int level = CommunityManager::Instance().CommunityLevel();
    int hot = 0;
    for (int i = 0; i < SlotCount; ++i) {
        Slot& s = slots[i];
        const ChoukaDropGroupConfig* row = Row(i);
        // A level equal to the requirement unlocks the slot. With requirements 0, 2, 4, 6, 8, 10
        // and level 5, slots 0 to 2 open and hot ends at 2. It is the highest open index that
        // wins, so the mark follows the order of the config rows.
        s.locked = !row || level < row->UnlockCommunity;
        if (!s.locked) hot = i;
        ExComParts::Show(s.recTrans_Lock, s.locked);
        if (s.image_Bg) CSExtention::SetGray(s.image_Bg.get(), !s.locked);
        // Every mark is cleared here, since one may remain from an earlier show at another level;
        // the single hot slot is switched on after the loop.
        ExComParts::Show(s.recTrans_Hot, false);
        if (s.text_UnlockDes) s.text_UnlockDes->SetText(Formula::FormatLanguage(UnlockDesText, i + 1));
        IconSprites::SetByLang(s.image_Hot.get(), "hot");
    }
    ExComParts::Show(slots[hot].recTrans_Hot, true);
    RefreshBlessing();
    IconSprites::SetByLang(image_Title.get(), "Image_Laowuzhaozu");
    IconSprites::SetByLang(image_FudaiIcon.get(), "img_fudai");
    AnimationManager::Restart(anims, "Blessing");
}

void UIRecruitMain::RefreshBlessing() {
    const ShopDataLocalData* shop = ShopDataManager::Instance().LocalData();
    const CommonData& common = CommonData::Current();
    const int pro = shop ? shop->BlessingBagPro : 0, got = shop ? shop->BlessingBagGetCount : 0;
    // Both differences stop at zero. With 3 draws needed, a progress of 2 leaves 1 to go and a
    // progress of 5 leaves 0. Without shop data both counters are taken as 0.
    const int left = std::max(0, common.GetBlessingBagMaxCount - got);
    const int needed = std::max(0, common.ShopBlessingBagNeedCount - pro);
    ExComParts::Show(recTrans_Blessing, GuideManager::Instance().IsSaveGuide(BlessingGuide) && left > 0);
    if (text_BlessingPro) text_BlessingPro->SetText(Formula::FormatLanguage(BlessingProText, needed));
    if (text_BlessingGet) text_BlessingGet->SetText(Formula::FormatLanguage(BlessingGetText, left));
    // A full bag replaces the block with the bag screen, but only while bags are left. This has to
    // follow the Show call above, which could otherwise make the block visible again.
    if (left >= 1 && needed == 0) {
        ExComParts::Show(recTrans_Blessing, false);
        UIHud::OpenScreen(UIOpenBlessingBag::Path);
    }
}

void UIRecruitMain::OnClickSlot(int i) {
    const ChoukaDropGroupConfig* row = Row(i);
    // Must come before the lock test: a slot without a row is also marked locked, and the locked
    // message reads its level from the row.
    if (!row) return;
    if (slots[i].locked) return ExComHitMessage::Hit(LockedText, row->UnlockCommunity, row->UnlockCommunity);
    UIHud::OpenScreen(UIRecruitChouka::Path, {i});
}

void UIRecruitMain::OnClose() { Listen(false); }
