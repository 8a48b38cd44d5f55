/*
 * Fills awardDic, shows it as a list and settles it when the player leaves. Both Open overloads
 * rebuild awardDic, store CallBack and end in CreditAndList; OnShow only unpacks its arguments
 * into the first of them. OnClickExit works from the same awardDic, so what is announced is what
 * was listed.
 */
#include "ui/popups/UICongratObtaining.h"

#include "framework/Log.h"
#include "ui/cells/ElementOpenAwardItem.h"
#include "ui/core/EngineHelper.h"
#include "ui/popups/UIHud.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UICongratObtaining::FindMember() {
    CurrentUIType() = UIType{};
    SetFlag(UIFlag::Normal);
    SetUseLowFrame(false);
    engine::Transform* root = RootAniTrans();
    loop_ItemList =
        EngineHelper::GetTheChildNodeComponetScripts<RondixHorizontalRect>(root, "Image/Rondix Horizontal Rect_ItemList");
    button_Return = EngineHelper::GetTheChildNodeComponetScripts<engine::Button>(root, "Button_Return");
}

void UICongratObtaining::OnAwake() {
    // The list gets the addresses of awardDic and keySort once, here, so later code changes them
    // in place and calls Refill.
    ElementOpenAwardItem::BindList(loop_ItemList.get(), &awardDic, &keySort);
    if (button_Return) button_Return->onClick().AddListener(this, &UICongratObtaining::OnClickExit);
}

void UICongratObtaining::OnShow(const ShowArgs& args) {
    // OnClickExit disabled it at the previous closing.
    if (button_Return) button_Return->SetInteractable(true);
    if (args.empty()) return;
    const auto* reward = ShowArg<Dic>(args, 0);
    const auto* onClose = ShowArg<CallBackFn>(args, 1);
    const int* num = ShowArg<int>(args, 2);
    const bool* save = ShowArg<bool>(args, 3);
    const bool* split = ShowArg<bool>(args, 4);
    if (!reward || !onClose || !num || !save || !split) {
        Log::Error("UICongratObtaining: unexpected show arguments", LogColor::red);
        return;
    }
    Open(*reward, *onClose, *num, *save, *split);
}

void UICongratObtaining::OnClose() {
    if (loop_ItemList) loop_ItemList->ClearCells();
}

void UICongratObtaining::Open(const Dic& aRewardDic, CallBackFn aCallBack, int aNum, bool aIsSave, bool aisSplit) {
    const Dic reward = aRewardDic;  // the caller may hand in this pop-up's own list
    awardDic.clear();
    CallBack = std::move(aCallBack);
    // aNum counts only when splitting; otherwise each reward is added with the count it came with.
    if (aisSplit) {
        ItemManager::Instance().SplitAward(reward, aNum, awardDic, true);
    } else {
        for (const auto& [id, count] : reward) awardDic.Add(id, count);
    }
    CreditAndList(aIsSave);
}

void UICongratObtaining::Open(int aID, int aNum, CallBackFn aCallBack, bool aIsSave) {
    awardDic.clear();
    CallBack = std::move(aCallBack);
    ItemManager::Instance().DropItemSplit(aID, aNum, awardDic, true);
    CreditAndList(aIsSave);
}

void UICongratObtaining::CreditAndList(bool aIsSave) {
    // Credited now, announced at closing, when the icons fly.
    if (aIsSave)
        for (const auto& [id, count] : awardDic) ItemManager::Instance().AddItem(id, count, false);
    ElementOpenAwardItem::Refill(loop_ItemList.get(), awardDic, keySort);
}

void UICongratObtaining::OnClickExit() {
    if (button_Return) button_Return->SetInteractable(false);
    // A copy, because a listener or the callback may open this popup again, which clears awardDic.
    const Dic shown = awardDic;
    for (const auto& [id, count] : shown) {
        ItemManager::Instance().BroadcastItem(id, count);
        // Cells are found by item id as node name. An id above 1000, or one without a cell, is
        // announced but gets no flying icon.
        engine::Transform* cell = loop_ItemList ? loop_ItemList->transform()->Find("Content/" + std::to_string(id)) : nullptr;
        if (id <= 1000 && cell) UIHud::FlyItem(id, count, cell, -1, nullptr);
    }
    UIManager::Instance().Close(Path);
    if (CallBack) {
        // Called through a copy: if the callback calls Open, CallBack is overwritten while the
        // function is still running.
        const CallBackFn then = CallBack;
        then(shown);
    }
}
