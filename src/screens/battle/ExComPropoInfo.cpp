/*
 * Fills the banner from the prop's table row: SetExCom stores the id and callback, looks up the
 * row, then sets icon and text and restarts the animation. The text comes from Description, which
 * takes its number from the running buff's data or else from a temporary copy at the owned level.
 */
#include "screens/battle/ExComPropoInfo.h"

#include <memory>
#include <vector>

#include "battle/buffs/BuffActionContr.h"
#include "config/PropConfig.h"
#include "data/account/BuffManager.h"
#include "data/items/IconSprites.h"
#include "data/community/RecyclingManager.h"
#include "ui/widgets/ExComParts.h"
#include "ui/LevelTexts.h"

namespace {

/// The prop's description filled with the first level text of its buff; a buff without
/// level texts leaves the format as it stands (and is logged by `LevelTexts`).
std::string Description(const PropConfig& row, BuffActionContr* running, int propId) {
    std::shared_ptr<BuffData> data = running ? running->BuffEditorData : nullptr;
    std::shared_ptr<BuffData> copy;
    if (!data) {
        // Only reached without running data, so `copy` also marks what this function has to give
        // back.
        copy = BuffManager::Instance().CopyBattleBuffData(row.BuffID, RecyclingManager::Instance().PropLevel(propId),
                                                          propId);
        data = copy;
    }
    std::vector<std::string> args;
    if (data && !data->UpDesList.empty()) args.push_back(data->UpDesList.front());
    std::string text = LevelTexts::Description(row.Des, args);
    // The running buff's data stays with its controller; only the copy made here goes back, after
    // its text has been used.
    if (copy) BuffData::Recovery(copy);
    return text;
}

}  // namespace

ExComPropoInfo::ExComPropoInfo(engine::UiRect* root) : recTrans(root) {
    recTrans_Icon = ExComParts::ChildRect(root, "_Icon");
    image_Icon = ExComParts::Child<engine::Image>(root, "_Icon");
    text_Des = ExComParts::Child<engine::Text>(root, "Text_Des");
    if (root) anims = AnimationManager::GetAllAnim(root->gameObject());
}

std::unique_ptr<ExComPropoInfo> ExComPropoInfo::CreateInstance() { return ExComParts::Create<ExComPropoInfo>(); }

void ExComPropoInfo::SetExCom(int aID, BuffActionContr* aBuffAction, std::function<void()> aCallBack) {
    callBack = std::move(aCallBack);
    id = aID;
    const PropConfig* row = PropConfig::GetConfigByID(aID);
    // The id and callback are kept even for an unknown prop. Showing on every call brings the
    // banner back after an earlier prop had hidden it.
    ExComParts::Show(recTrans, row != nullptr);
    if (!row) return;
    if (image_Icon) image_Icon->SetSprite(IconSprites::Get(row->Icon));
    if (text_Des) text_Des->SetText(Description(*row, aBuffAction, aID));
    AnimationManager::Restart(anims, "PropIn");
}

void ExComPropoInfo::CloseExCom() {
    callBack = nullptr;
    id = -1;
}
