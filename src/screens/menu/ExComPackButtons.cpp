/*
 * Implements two families of dock buttons, in which small subclasses hand their constants to a
 * shared base. The pass buttons follow events: `SetExCom` registers the listeners and paints once,
 * and later data changes repaint the dot and label. The grow-pack buttons poll instead, reading
 * the active list on every frame tick. Constructors only find nodes and keep constants, so
 * `SetExCom` has to run before a button reacts to anything.
 */
#include "screens/menu/ExComPackButtons.h"

#include <string>

#include "data/offers/GrowPackManager.h"
#include "data/offers/PassRewardsManager.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"
#include "ui/widgets/ExComParts.h"
#include "ui/popups/UIHud.h"

// With `node` "PassReward1" the dot is looked up at "Image_PassReward1/_redPassReward1" and the
// label at "Image_PassReward1/Text_PassReward1". The numeral, alias and asset name are kept as
// bare pointers, so they must outlive the button; string literals do.
ExComPassRewardButton::ExComPassRewardButton(engine::UiRect* root, int pass, const char* node, const char* numeral,
                                             const char* alias, const char* assetsName)
    : ExComDockButton(root, std::string("Image_") + node + "/_red" + node),
      pass_(pass),
      numeral_(numeral),
      alias_(alias),
      assetsName_(assetsName) {
    label = ExComParts::Child<engine::Text>(root, std::string("Image_") + node + "/Text_" + node);
}

void ExComPassRewardButton::SetExCom() {
    // Copies the pass number instead of capturing `this`. Both passes open the same screen, which
    // learns from this argument which one was tapped.
    ListenClick(alias_, assetsName_, nullptr, [pass = pass_] { UIHud::OpenScreen(ScreenPath, {pass}); });
    Listen(PassRewardsManager::Instance().OnPassRewardDataChanged, [this] { Refresh(); });
    ListenLanguage([this] { SetLabel(); });
    Refresh();
}

void ExComPassRewardButton::Refresh() {
    const PassRewardsManager& passes = PassRewardsManager::Instance();
    // A locked pass shows no dot even if it has an unclaimed reward.
    ShowRed(passes.IsChapterUnlock(pass_) && passes.HasPassRewardUnclaim(pass_));
    SetLabel();
}

// Kept apart from `Refresh` so that a language switch rebuilds the text without evaluating the dot
// again.
void ExComPassRewardButton::SetLabel() { SetText(label, Formula::GetLanguage(LabelText) + numeral_); }

ExComButton_PassReward1::ExComButton_PassReward1(engine::UiRect* root)
    : ExComPassRewardButton(root, 1, "PassReward1", "I", "PassReward1Entry", AssetsName) {}
std::unique_ptr<ExComButton_PassReward1> ExComButton_PassReward1::CreateInstance() {
    return ExComParts::Create<ExComButton_PassReward1>();
}

ExComButton_PassReward2::ExComButton_PassReward2(engine::UiRect* root)
    : ExComPassRewardButton(root, 2, "PassReward2", "II", "PassReward2Entry", AssetsName) {}
std::unique_ptr<ExComButton_PassReward2> ExComButton_PassReward2::CreateInstance() {
    return ExComParts::Create<ExComButton_PassReward2>();
}

ExComGrowPackButton::ExComGrowPackButton(engine::UiRect* root, Packs packs, const char* countdownPath)
    : ExComDockButton(root, ""), packs_(packs) {
    countdown = ExComParts::Child<engine::Text>(root, countdownPath);
}

void ExComGrowPackButton::StartCountdown() { ListenFrame([this] { Tick(); }); }

// Fetches the list anew on each tick, so the countdown moves on by itself when another pack
// becomes the first.
void ExComGrowPackButton::Tick() {
    const GrowPackManager& manager = GrowPackManager::Instance();
    const GrowPackManager::PackList list =
        packs_ == Packs::Resource ? manager.ActiveResoucePackList() : manager.ActiveChapterPackList();
    if (const auto remaining = Remaining(list, TimeTools::GetTimeStamp()))
        SetText(countdown, TimeTools::GetTimeWithFreeFormat1_Second(*remaining));
}

std::optional<std::int64_t> ExComGrowPackButton::Remaining(const GrowPackManager::PackList& packs, std::int64_t now) {
    // Only the first pack counts: a null one gives no time even if others follow it.
    if (packs.empty() || !packs.front()) return std::nullopt;
    // With `now` at 1000000, an end of 1000090 gives 90; an end equal to `now` gives 0, which
    // counts as over.
    const std::int64_t remaining = packs.front()->EndTime() - now;
    // Past its end the pack leaves the list at its next refresh; until then the text stays.
    return remaining > 0 ? std::optional(remaining) : std::nullopt;
}

ExComButton_ResouceGrowPack::ExComButton_ResouceGrowPack(engine::UiRect* root)
    : ExComGrowPackButton(root, Packs::Resource, "Text_ResourceGrowPackTimer") {}
std::unique_ptr<ExComButton_ResouceGrowPack> ExComButton_ResouceGrowPack::CreateInstance() {
    return ExComParts::Create<ExComButton_ResouceGrowPack>();
}
void ExComButton_ResouceGrowPack::SetExCom() {
    ListenClick("ResourceGrowPackEntry", AssetsName, nullptr, [] { UIHud::OpenScreen(ScreenPath); });
    StartCountdown();
}

ExComButton_ChapterPack::ExComButton_ChapterPack(engine::UiRect* root)
    : ExComGrowPackButton(root, Packs::Chapter, "Text_ChapterPackTimer") {}
std::unique_ptr<ExComButton_ChapterPack> ExComButton_ChapterPack::CreateInstance() {
    return ExComParts::Create<ExComButton_ChapterPack>();
}
void ExComButton_ChapterPack::SetExCom() {
    // The node is read at the tap, hence the captured `this`. The cast makes the argument an
    // `engine::Transform*`, the type a reader has to ask for.
    ListenClick("ChapterGrowPackEntry", AssetsName, nullptr, [this] {
        UIHud::OpenScreen(ScreenPath, {static_cast<engine::Transform*>(recTrans.get())});
    });
    StartCountdown();
}
