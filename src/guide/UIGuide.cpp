#include "guide/UIGuide.h"

#include <memory>

#include "config/GuideClickBtnConfig.h"
#include "config/GuideConfig.h"
#include "data/GuideManager.h"
#include "engine/ui/Button.h"
#include "framework/Log.h"
#include "ui/EngineHelper.h"
#include "ui/UIManager.h"

namespace {

/// The press runs once: the listener drops itself before handing the press on.
void HookOnce(engine::Button* button, std::function<void()> onPress) {
    auto key = std::make_shared<engine::HandlerKey>();
    engine::Ref<engine::Button> ref(button);
    *key = button->onClick().AddListener([ref, key, onPress = std::move(onPress)] {
        if (ref) ref->onClick().RemoveListener(*key);
        onPress();
    });
}

engine::Transform* FindTarget(const std::string& uiName, const std::string& path) {
    UIManager& m = UIManager::Instance();
    if (uiName.empty()) {
        engine::SceneObject* obj = engine::SceneObject::Find(path);
        return obj ? obj->transform() : nullptr;
    }
    auto* ui = m.GetUIByName(uiName);
    if (!ui || !ui->IsShowing()) ui = m.Show(uiName);
    return ui ? EngineHelper::FindTheChildNode(ui->RootAniTrans(), path) : nullptr;
}

}  // namespace

void UIGuide::ShowPanelByCustomGuideStep(int guideId, const std::string& uiName, const std::string& path,
                                         TargetCallBack callBack) {
    engine::Transform* target = FindTarget(uiName, path);
    engine::Button* button = target ? target->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        Log::Warning("UIGuide: no target " + uiName + " " + path + " for guide " + std::to_string(guideId),
                     LogColor::yellow);
        return;
    }
    engine::Ref<engine::Transform> ref(target);
    HookOnce(button, [ref, callBack = std::move(callBack)] {
        if (callBack) callBack(ref.get());
    });
}

void UIGuide::ShowPanel(int guideId) {
    const GuideConfig* guide = GuideConfig::GetConfigByID(guideId);
    const GuideClickBtnConfig* row = guide ? GuideClickBtnConfig::GetConfigByID(guide->ShowID) : nullptr;
    if (!row) {
        GuideManager::Instance().EndGuide(guideId);
        return;
    }
    ShowPanelByCustomGuideStep(guideId, row->UIName, row->Path,
                               [guideId](engine::Transform*) { GuideManager::Instance().EndGuide(guideId); });
}
