#include "screens/battle/ExComPropoInfo.h"

#include "config/PropConfig.h"
#include "data/IconSprites.h"
#include "ui/ExComParts.h"

ExComPropoInfo::ExComPropoInfo(engine::UiRect* root) : recTrans(root) {
    recTrans_Icon = ExComParts::ChildRect(root, "_Icon");
    image_Icon = ExComParts::Child<engine::Image>(root, "_Icon");
    text_Des = ExComParts::Child<engine::Text>(root, "Text_Des");
    if (root) anims = AnimationManager::GetAllAnim(root->gameObject());
}

std::unique_ptr<ExComPropoInfo> ExComPropoInfo::CreateInstance() { return ExComParts::Create<ExComPropoInfo>(); }

void ExComPropoInfo::SetExCom(int aID, BuffActionContr*, std::function<void()> aCallBack) {
    callBack = std::move(aCallBack);
    id = aID;
    const PropConfig* row = PropConfig::GetConfigByID(aID);
    if (row && image_Icon) image_Icon->SetSprite(IconSprites::Get(row->Icon));
    AnimationManager::Restart(anims, "PropIn");
}

void ExComPropoInfo::CloseExCom() {
    callBack = nullptr;
    id = -1;
}
