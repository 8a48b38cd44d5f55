/*
 * Redeems gift codes in two ways. The server screen sends the typed code through the SDK and acts
 * on the later reply, awarding its items first and then granting its products as purchases. The
 * local screen looks the code up in a table and refuses one that the shop record already lists.
 * Both take their controls and button listeners from the shared base class, and both hand items to
 * the player through `ItemManager::OpenAward`.
 */
#include <algorithm>
#include <charconv>
#include <memory>

#include "config/RedemptionCodeConfig.h"
#include "data/purchases/IapManager.h"
#include "data/items/ItemManager.h"
#include "data/shop/ShopDataManager.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "screens/settings/UINewRedemptionCode.h"
#include "screens/settings/UIRedemptionCode.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

// True when the whole text is one number that fits an int. "-7" passes; "12x" stops before the end
// and "99999999999" is out of range, so both fail.
bool IsInt32(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc{} && at == end;
}

void DotGot(const ItemManager::ItemCountDic& items) {
    for (const auto& [id, count] : items) SDKHelper::Instance().Dot(DotID::GetItem, {id, count, DotID::RedemptionCode});
}

}  // namespace

void RedemptionCodeScreen::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    inputField_Reward = ExComParts::Child<engine::InputField>(root, "Image_Bg/InputField_Reward");
    button_Reward = ExComParts::Child<engine::Button>(root, "Image_Bg/Button_Reward");
    button_Return = ExComParts::Child<engine::Button>(root, "Image_Bg/Button_Return");
}

void RedemptionCodeScreen::OnAwake() {
    // The listeners call the virtual handlers, so each screen's own version runs; a button that
    // was not found is passed over.
    if (button_Reward) button_Reward->onClick().AddListener([this] { OnClickReward(); });
    if (button_Return) button_Return->onClick().AddListener([this] { OnClickExit(); });
}

void UINewRedemptionCode::FindMember() { RedemptionCodeScreen::FindMember(); }

// The field is emptied on showing and not after a failed redeem, so the player can correct a
// mistyped code.
void UINewRedemptionCode::OnShow(const ShowArgs&) { ClearTyped(); }

void UINewRedemptionCode::OnClickExit() { UIManager::Instance().Close(Path); }

void UINewRedemptionCode::OnClickReward() {
    // The answer may come after the screen was torn down: it finds the screen anew.
    SDKHelper::Instance().DoRedemptionCode(Typed(), [](bool success, const std::string& text) {
        if (auto* screen = dynamic_cast<UINewRedemptionCode*>(UIManager::Instance().GetUIByName(Path)))
            screen->OnRedemptionResult(success, text);
    });
}

void UINewRedemptionCode::OnRedemptionResult(bool success, const std::string& text) {
    if (!success) {
        // A failure text that is not a number is dropped without a message.
        if (IsInt32(text)) ExComHitMessage::Hit(Formula::GetLanguage(ErrorText) + "(" + text + ")");
        return;
    }
    std::optional<RedemptionReply> reply = RedemptionReply::Parse(text);
    if (!reply) {
        // Logs the reply's size and not its content.
        Log::Error("UINewRedemptionCode: the redemption reply is not a list of id and count pairs (" +
                       std::to_string(text.size()) + " bytes); nothing granted",
                   LogColor::red);
        ExComHitMessage::Hit(NothingGrantedText);
        return;
    }
    if (reply->items.empty()) {
        if (reply->products.empty())
            UIManager::Instance().Close(Path);
        else
            GrantProducts(reply->products);
        return;
    }
    DotGot(reply->items);
    ItemManager::AwardCallback then;
    // The callback takes its own copy of the products, because `reply` is gone by the time the
    // award ends.
    if (!reply->products.empty())
        then = [products = reply->products](const ItemManager::ItemCountDic&) {
            if (auto* screen = dynamic_cast<UINewRedemptionCode*>(UIManager::Instance().GetUIByName(Path)))
                screen->GrantProducts(products);
        };
    // With products still to come the screen must stay open: the callback looks it up by path, and
    // `GrantProducts` closes it.
    const bool close = reply->products.empty();
    ItemManager::Instance().OpenAward(reply->items, std::move(then), 1, true);
    if (close) UIManager::Instance().Close(Path);
}

void UINewRedemptionCode::GrantProducts(const RedemptionReply::Dic& products) {
    IapManager::RedemptionGrant grant = IapManager::Instance().RedeemProducts(products);
    UIManager::Instance().Close(Path);
    if (grant.rewards.empty()) {
        ExComHitMessage::Hit(grant.owned ? OwnedText : NothingGrantedText);
        return;
    }
    // The delayed call owns the rewards, since `grant` ends with this function. The inner callback
    // copies them once more and reports them when the award ends, while a reply's plain items are
    // reported before their award opens.
    TimeTools::DelayPlayFunction(ProductRewardDelay, [rewards = std::move(grant.rewards)] {
        ItemManager::Instance().OpenAward(rewards, [rewards](const ItemManager::ItemCountDic&) { DotGot(rewards); }, 1,
                                          true);
    });
}

void UIRedemptionCode::FindMember() { RedemptionCodeScreen::FindMember(); }

// The code map is filled on the first showing and kept for the life of this object. Rows are
// copied in the map's order, and null ones are skipped.
void UIRedemptionCode::OnShow(const ShowArgs&) {
    if (built_) return;
    built_ = true;
    for (const auto& [code, row] : RedemptionCodeConfig::CodeMap())
        if (row) rewardDic[code] = row->Reward;
}

void UIRedemptionCode::OnClickExit() {
    ClearTyped();
    UIManager::Instance().Close(Path);
}

void UIRedemptionCode::OnClickReward() {
    const std::string code = Typed();
    const auto row = rewardDic.find(code);
    if (row == rewardDic.end()) {
        ExComHitMessage::Hit(UnknownText);
        return;
    }
    ShopDataManager& shop = ShopDataManager::Instance();
    const auto* record = shop.LocalData();
    // Without a shop record no code counts as used. A refused code stays in the field.
    if (record && std::find(record->RedemptionList.begin(), record->RedemptionList.end(), code) !=
                      record->RedemptionList.end()) {
        ExComHitMessage::Hit(UsedText);
        return;
    }
    // `code` is a copy, so emptying the field here does not disturb the recording below.
    ClearTyped();
    UIManager::Instance().Close(Path);
    ItemManager::Instance().OpenAward(row->second, nullptr, 1, true);
    // Enters the code as used, which is what the search above finds at the next try.
    shop.GetRedemptionCode(code);
}
