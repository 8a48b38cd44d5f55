/*
 * Shows chapter packs as pages and shrinks into the icon it was opened from when it closes. The
 * pager base calls for the list, the slots and each page's content, while this class fills the
 * pages and swaps the HUD out and in. Leaving takes FlyTime: OnExitBtnClicked starts the flight
 * and a delayed function does the real closing, with flying blocking a second exit and flyEnd_
 * holding the timer's id. A purchase ends through the same exit.
 */
#include "screens/offers/UIChapterGrowPack.h"

#include <cmath>

#include "config/GrowPacksConfig.h"
#include "config/StageConfig.h"
#include "data/progression/MainLevelManager.h"
#include "engine/anim/Tweens.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"
#include "screens/offers/GrowPackCells.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/core/UIManager.h"
#include "ui/core/UIMaskManager.h"

using namespace NuvoFramework::UI::Base;

UIChapterGrowPack::~UIChapterGrowPack() {
    // The delayed function captures this, so a pending one must not outlive the object. An id of 0
    // means none is pending.
    if (flyEnd_ != 0) TimeTools::StopDelayPlayFunc(flyEnd_);
}

GrowPackManager::PackList UIChapterGrowPack::ReadList() const {
    return GrowPackManager::Instance().ActiveChapterPackList();
}

// Page i belongs to slot i, so i must lie within pages. SetContent later writes through these
// references by the same index.
void UIChapterGrowPack::BindSlot(int i, engine::UiRect* slot) {
    Page& page = pages[static_cast<std::size_t>(i)];
    page.image_Title = ExComParts::Child<engine::Image>(slot, "Image_Title");
    page.image_Decos[0] = ExComParts::Child<engine::Image>(slot, "Image_Deco1");
    page.image_Decos[1] = ExComParts::Child<engine::Image>(slot, "Image_Deco2");
    page.text_Title = ExComParts::Child<engine::Text>(slot, "Text_Title");
    page.text_Chapter = ExComParts::Child<engine::Text>(slot, "Text_Chapter");
    page.text_Value = ExComParts::Child<engine::Text>(slot, "Text_Value");
    page.role.Bind(slot);
    page.text_RoleDes = ExComParts::Child<engine::Text>(slot, "Text_RoleDes");
    page.loop_Rewards = ExComParts::Child<RondixVerticalRect>(slot, "Scroll View");
}

void UIChapterGrowPack::ReadShowArgs(const ShowArgs& args) {
    engine::Transform* const* icon = ShowArg<engine::Transform*>(args, 0);
    entryIcon = icon ? *icon : nullptr;
    // The page index and callback are read only when three arguments arrive; with fewer, both
    // members keep their earlier values.
    if (args.size() < 3) return;
    const int* index = ShowArg<int>(args, 1);
    curDataIdx = index ? *index : 0;
    const auto* action = ShowArg<std::function<void()>>(args, 2);
    m_callBack = action ? *action : nullptr;
}

void UIChapterGrowPack::OnShow(const ShowArgs& args) {
    flying = false;
    // An exit flight cut short would leave the root shrunk and displaced, and the pop-up would
    // open that way.
    ResetRoot();
    GrowPackPager::OnShow(args);
}

void UIChapterGrowPack::ResetRoot() {
    if (engine::UiRect* root = RootAniTrans()) {
        root->SetLocalScale(engine::Vector3::one());
        root->SetLocalPosition(engine::Vector3::zero());
    }
}

void UIChapterGrowPack::TopBarOnShow() { UIManager::Instance().Close(HudPath); }

void UIChapterGrowPack::TopBarOnClose() { UIManager::Instance().Show(HudPath); }

// Turns a discount into the worth of the pack against its price, in whole hundreds of percent. A
// discount of 0.8 gives 1 / 0.2 = 5, so "500%". The float nearest 0.6 lies just above it, so the
// quotient is slightly over 2.5 and rounds to "300%". A discount of 1 or more returns an empty
// line, which also keeps the divisor above zero.
std::string UIChapterGrowPack::ValueLine(float discount) {
    if (discount >= 1) return "";
    // The default rounding mode rounds halves to even.
    const double times = std::nearbyint(1.0 / (1.0 - static_cast<double>(discount)));
    return std::to_string(static_cast<long long>(times) * 100) + "%\n" + Formula::GetLanguage(ValueText);
}

void UIChapterGrowPack::SetContent(int i, const PackPtr& pack) {
    Page& page = pages[static_cast<std::size_t>(i)];
    const GrowPacksConfig* row = pack ? pack->Config() : nullptr;
    if (!row) return;
    // Pages are reused, so the art is hidden first and only what this pack supplies is shown
    // again.
    ExComParts::Show(page.image_Title, false);
    for (auto& deco : page.image_Decos) ExComParts::Show(deco, false);
    const std::vector<std::string>& art = row->BgImage;
    SpriteAtlasHelper& sprites = SpriteAtlasHelper::Instance();
    if (!art.empty() && page.image_Title) {
        ExComParts::Show(page.image_Title, true);
        page.image_Title->SetSprite(sprites.GetSprite(art[0]));
    }
    // Entry 0 of the art is the title and the next ones are the decorations. With two entries the
    // first decoration shows and the second stays hidden.
    for (std::size_t d = 0; d < page.image_Decos.size() && d + 1 < art.size(); ++d) {
        if (!page.image_Decos[d]) continue;
        ExComParts::Show(page.image_Decos[d], true);
        page.image_Decos[d]->SetSprite(sprites.GetSprite(art[d + 1]));
    }
    // A missing description gives an empty string, which clears the text left by the page's
    // previous pack.
    auto text = [&row](std::size_t at) { return at < row->Des.size() ? Formula::GetLanguage(row->Des[at]) : std::string(); };
    if (page.text_Title) page.text_Title->SetText(text(0));
    if (page.text_Chapter && !row->UnlockRule.empty()) {
        const int stage = row->UnlockRule[0];
        MainLevelManager& levels = MainLevelManager::Instance();
        const StageConfig* stageRow = levels.GetStageConfig(stage);
        page.text_Chapter->SetText(Formula::FormatLanguage(ChapterText, levels.GetChapterID(stage)) + "  " +
                                   (stageRow ? Formula::GetLanguage(stageRow->Name) : std::string()));
    }
    const std::string value = ValueLine(row->Discount);
    ExComParts::Show(page.text_Value, !value.empty());
    if (page.text_Value && !value.empty()) page.text_Value->SetText(value);
    page.role.Show(row->RoleId);
    if (page.text_RoleDes) page.text_RoleDes->SetText(text(1));
    FillPackRewards<ElementChapterGrowPack>(page.loop_Rewards.get(), pack.get());
}

void UIChapterGrowPack::OnExitBtnClicked() {
    if (flying) return;
    flying = true;
    UIManager& screens = UIManager::Instance();
    // The click mask stays up for the length of the flight and is closed by the delayed function
    // below.
    screens.Show(ClickMaskPath);
    if (engine::UiRect* root = RootAniTrans()) {
        engine::Tweens::Scale(root, engine::Vector3::zero(), FlyTime)->SetEase(engine::Ease::InBack).SetUpdate(true);
        // Without an entry icon the root shrinks toward the origin.
        const engine::Vector3 target = entryIcon ? entryIcon->position() : engine::Vector3::zero();
        engine::Tweens::Move(root, target, FlyTime)->SetEase(engine::Ease::InBack).SetUpdate(true);
    }
    // Hides the outer slots so that only the middle one flies to the icon.
    ExComParts::Show(slots[0], false);
    ExComParts::Show(slots[2], false);
    UIMaskManager::Instance().CancelMaskWindow();
    flyEnd_ = TimeTools::DelayPlayFunction(FlyTime, [this] {
        // Cleared first, since the timer has fired and the destructor has nothing left to stop.
        flyEnd_ = 0;
        UIManager& ui = UIManager::Instance();
        ui.Close(ClickMaskPath);
        ui.Close(Path, false, false);
        // Undoes the flight's scale and position once the pop-up is closed, so the jump back is
        // not seen.
        ResetRoot();
        flying = false;
    });
}

void UIChapterGrowPack::OnPurchaseSucceeded(const IapManager::ProductPtr& product, const PackPtr& pack) {
    // The exit only starts here and closes after FlyTime, so the pack is granted while the flight
    // runs. If a flight is already under way the call does nothing and the grant still happens.
    OnExitBtnClicked();
    GrantPack(product, pack);
}

void UIChapterGrowPack::OnPurchaseFailed(const IapManager::ProductPtr& product) {
    // A failed purchase of another kind of product leaves the pop-up open.
    if (product->IsGrowPack()) OnExitBtnClicked();
}
