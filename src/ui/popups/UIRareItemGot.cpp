/*
 * Shows one item with its rank effect, name and description, holds its icon black for a while,
 * then fades the colours in. OnShow fills the widgets that FindMember looked up, and only then
 * calls Reveal, which takes the icon's current colours as the fade targets. Delays started by a
 * showing are kept by key in delays_ and cancelled when the next Reveal begins. OnClickExit closes
 * the pop-up and, when a callback was passed, runs it to continue the chain.
 */
#include "ui/popups/UIRareItemGot.h"

#include "config/ItemConfig.h"
#include "config/PlayerQualityConfig.h"
#include "data/CommonData.h"
#include "engine/anim/Tweens.h"
#include "framework/AudioManager.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"
#include "ui/core/EngineHelper.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

constexpr const char* Sound = "happy";

// The false argument leaves out images on inactive objects, so the icon has to be filled in before
// this is called. A missing icon gives an empty list.
std::vector<engine::Ref<engine::Image>> ActiveImages(const ExComItemIcon* icon) {
    std::vector<engine::Ref<engine::Image>> out;
    if (icon && icon->recTrans)
        for (engine::Image* image : icon->recTrans->gameObject()->GetComponentsInChildren<engine::Image>(false))
            out.emplace_back(image);
    return out;
}

}  // namespace

void UIRareItemGot::FindMember() {
    CurrentUIType() = UIType{};
    SetFlag(UIFlag::Fix);
    SetUseLowFrame(false);
    engine::Transform* root = RootAniTrans();
    aniamtor = root ? root->gameObject()->GetComponent<engine::Animator>() : nullptr;
    recTrans_RankVfxParent =
        ExComParts::ChildRect(root, "Image_Bg/_RankVfxParent");
    image_QualityBG = EngineHelper::GetTheChildNodeComponetScripts<engine::Image>(root, "Image_QualityBG");
    exCom_ItemIconBg = ExComParts::Wrap<ExComItemIcon>(root, "Mask_Spine/Image_Mask1/ItemBg/ExCom_ItemIconBg");
    exCom_ItemIcon = ExComParts::Wrap<ExComItemIcon>(root, "Item/ExCom_ItemIcon");
    text_Name = EngineHelper::GetTheChildNodeComponetScripts<engine::Text>(root, "Image_Name/Text_Name");
    text_Des = EngineHelper::GetTheChildNodeComponetScripts<engine::Text>(root, "Image_DesBG/Text_Des");
    button_Return = EngineHelper::GetTheChildNodeComponetScripts<engine::Button>(root, "Button_Return");
    recTrans_ShenHuaVfx = ExComParts::ChildRect(root, "ShenHua/_ShenHuaVfx");
}

void UIRareItemGot::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIRareItemGot::OnClickExit);
}

void UIRareItemGot::OnShow(const ShowArgs& args) {
    if (aniamtor) aniamtor->Rebind();
    const int* id = RequiredShowArg<int>(args, 0, "UIRareItemGot", "an item id");
    itemID = id ? *id : 0;
    const auto* then = args.size() >= 2 ? ShowArg<std::function<void()>>(args, 1) : nullptr;
    callBack = then ? *then : nullptr;

    // Without a config row the texts are emptied, the rank effect is cleared and both icon calls
    // are skipped.
    const ItemConfig* item = id ? ItemConfig::GetConfigByID(itemID) : nullptr;
    const PlayerQualityConfig* quality = item ? PlayerQualityConfig::GetConfigByID(item->Color1) : nullptr;
    if (item) rankVfx.Show(recTrans_RankVfxParent.get(), item->Color1);
    else rankVfx.Clear();
    if (quality) RankVfx::Tint(image_QualityBG.get(), quality->Color1);
    if (text_Name) text_Name->SetText(item ? Formula::GetLanguage(item->Name) : std::string());
    if (text_Des) text_Des->SetText(item ? Formula::GetLanguage(item->Desc) : std::string());
    if (exCom_ItemIcon && item) exCom_ItemIcon->SetExCom(itemID);
    if (exCom_ItemIconBg && item) exCom_ItemIconBg->SetExCom(itemID);
    // Reveal starts by cancelling every stored delay, so it has to run before the button's unlock
    // delay is added below; the other way round the button would stay locked.
    Reveal();

    if (aniamtor) {
        aniamtor->Rebind();
        aniamtor->Play("RareItemGot");
    }
    AudioManager::Instance()->PlaySoloSE(Sound, 1);
    if (button_Return) {
        // The lock of 2.5 s outlasts the reveal, which ends at 1.6 + 0.7 = 2.3 s.
        button_Return->SetInteractable(false);
        engine::Ref<engine::Button> button = button_Return;
        delays_.push_back(TimeTools::DelayPlayFunction(CloseLock, [button] {
            if (button) button->SetInteractable(true);
        }));
    }
    if (recTrans_ShenHuaVfx)
        recTrans_ShenHuaVfx->gameObject()->SetActive(item && item->Color >= CommonData::Current().RecruitMinQuality);
}

void UIRareItemGot::Reveal() {
    CancelDelays();
    const auto front = ActiveImages(exCom_ItemIcon.get());
    const auto back = ActiveImages(exCom_ItemIconBg.get());
    for (std::size_t i = 0; i < front.size(); ++i) {
        const engine::Color color = front[i]->color();
        engine::Ref<engine::Image> a = front[i];
        // Front and back images are paired by index, and both fade to the front image's colour.
        // With three in front and two behind, the third has no partner and fades alone.
        engine::Ref<engine::Image> b = i < back.size() ? back[i] : nullptr;
        a->SetColor(engine::Color{0, 0, 0, 1});
        if (b) b->SetColor(engine::Color{0, 0, 0, 1});
        delays_.push_back(TimeTools::DelayPlayFunction(RevealDelay, [a, b, color] {
            for (const auto& image : {a, b})
                if (image) engine::Tweens::Color(image.get(), color, RevealDuration)->SetUpdate(true);
        }));
    }
}

void UIRareItemGot::CancelDelays() {
    for (std::int64_t key : delays_) TimeTools::StopDelayPlayFunc(key);
    delays_.clear();
}

void UIRareItemGot::OnClickExit() {
    AudioManager::Instance()->StopSoloSE();
    // The callback is moved out first because it may show this same pop-up again, and that showing
    // stores its own callBack. For the same reason the close comes before the call.
    const std::function<void()> then = std::move(callBack);
    callBack = nullptr;
    if (then) {
        UIManager::Instance().Close(Path, false, false);
        then();
    } else {
        UIManager::Instance().Close(Path);
    }
}

void UIRareItemGot::OnClose() {
    rankVfx.Clear();
    if (aniamtor) aniamtor->Rebind();
}
