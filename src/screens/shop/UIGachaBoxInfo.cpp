/*
 * Adds up one box's drop weights per rune quality and shows each sum as a percentage of the whole.
 * OnShow finds the box's drop group, walks its items and weights side by side, and follows each
 * item to its rune and quality. Rows of qualities that do not occur are hidden. The HUD is closed
 * while the screen is up and opened again by OnClickReturn.
 */
#include "screens/shop/UIGachaBoxInfo.h"

#include <cstdio>

#include "config/DropItemConfig.h"
#include "config/ItemConfig.h"
#include "config/RuneConfig.h"
#include "data/shop/ShopNewManager.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "screens/shop/ShopPopups.h"
#include "ui/widgets/ExComParts.h"
#include "ui/popups/UIHud.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;
using ExComParts::ChildRect;

void UIGachaBoxInfo::FindMember() {
    ShopPopups::SetPopUpType(*this, UIFlag::Normal);
    engine::UiRect* root = RootAniTrans();
    button_Return = Child<engine::Button>(root, "Img_BG/Button_Return");
    // Row k stands for quality k + 1, here as well as in sums and present.
    for (int k = 0; k < Qualities; ++k) {
        const std::string row = "Img_BG/Rect/Content/_Image_BGRank (" + std::to_string(k) + ")";
        rows[k].recTrans = ChildRect(root, row);
        rows[k].text_Rank = Child<engine::Text>(root, row + "/LC_511038/Text_Rank");
        rows[k].text_RateRank = Child<engine::Text>(root, row + "/LC_511038/Text_RateRank");
    }
}

void UIGachaBoxInfo::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIGachaBoxInfo::OnClickReturn);
}

void UIGachaBoxInfo::OnShow(const ShowArgs& args) {
    const int box = ShopPopups::ArgAt<int>(args, 0);
    const ShopNewRuneDropGroupConfig* drop = ShopNewManager::Instance().CurRuneDropConfig();
    const DropItemConfig* group = nullptr;
    // The range is checked before the cast, which would turn a negative box into a huge index.
    if (drop && box >= 0 && box < static_cast<int>(drop->DropGroups.size()))
        group = DropItemConfig::GetConfigByID(drop->DropGroups[static_cast<std::size_t>(box)]);
    std::array<long long, Qualities> sums{};
    std::array<bool, Qualities> present{};
    long long total = 0;
    if (group) {
        // The shorter list sets the end, so an item without a weight is left out.
        for (std::size_t k = 0; k < group->Content1.size() && k < group->Weight.size(); ++k) {
            // Counted before the rune is checked, so other entries keep their share: rune weights
            // 60 and 30 beside a non-rune 10 show 60.00% and 30.00%.
            total += group->Weight[k];
            const ItemConfig* item = ItemConfig::GetConfigByID(group->Content1[k]);
            RuneConfig* const* rune = item ? RuneConfig::ConfigDic().TryGet(item->Arg1) : nullptr;
            if (!rune || (*rune)->Quality < 1 || (*rune)->Quality > Qualities) continue;
            sums[(*rune)->Quality - 1] += group->Weight[k];
            // Kept apart from the sum so that a quality whose weights are all 0 still gets a row,
            // reading 0.00%.
            present[(*rune)->Quality - 1] = true;
        }
    } else {
        Log::Error("UIGachaBoxInfo: box " + std::to_string(box) + " has no drop group", LogColor::red);
    }
    if (group && total == 0) Log::Error("UIGachaBoxInfo: drop group without weight", LogColor::red);
    for (int k = 0; k < Qualities; ++k) {
        ExComParts::Show(rows[k].recTrans, present[k]);
        if (!present[k]) continue;
        if (rows[k].text_Rank) rows[k].text_Rank->SetText(Formula::FormatLanguage(RankText, k + 1));
        // A sum of 25 in a total of 400 gives 6.25. Each row is rounded by itself, so three equal
        // shares read 33.33% and add up to 99.99%.
        const double rate = total > 0 ? static_cast<double>(sums[k]) / static_cast<double>(total) * 100.0 : 0.0;
        char text[32];
        std::snprintf(text, sizeof text, "%.2f%%", rate);
        if (rows[k].text_RateRank) rows[k].text_RateRank->SetText(text);
    }
    UIManager::Instance().Close(UIHud::Path);
}

void UIGachaBoxInfo::OnClickReturn() {
    UIHud::OpenScreen(UIHud::Path);
    ShopPopups::Close(Path);
}
