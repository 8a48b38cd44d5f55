/*
 * Wraps the widget that shows a battle's stamina cost flying up. CreateInstance loads the template
 * and binds the text, and SetExCom can then be called again and again on the same widget.
 */
#include "screens/instances/ExComPhysicalSub.h"

#include <memory>
#include <string>

#include "engine/anim/TweenAnimation.h"
#include "engine/core/SceneObject.h"
#include "framework/Log.h"
#include "resources/RsLoadManager.h"

ExComPhysicalSub::ExComPhysicalSub(engine::UiRect* root) : recTrans(root) {
    // A null root leaves both references empty, and SetExCom then does nothing.
    if (!root) return;
    if (engine::Transform* num = root->Find("Root/Ani/Text_Num")) text_Num = num->gameObject()->GetComponent<engine::Text>();
    OnInite();
}

std::unique_ptr<ExComPhysicalSub> ExComPhysicalSub::CreateInstance() {
    engine::SceneObject* obj = RsLoadManager::Instance().Get(AssetsName);
    if (!obj) {
        Log::Error(std::string("ExComPhysicalSub: no widget at ") + AssetsName, LogColor::red);
        return nullptr;
    }
    return std::make_unique<ExComPhysicalSub>(engine::UiRect::Ensure(obj));
}

void ExComPhysicalSub::SetExCom(int num) {
    if (engine::Text* text = text_Num.get()) text->SetText(std::to_string(-num));
    engine::UiRect* root = recTrans.get();
    if (!root) return;
    // Restarting by id lets a reused widget play its flight from the beginning each time.
    for (engine::TweenAnimation* tween : root->gameObject()->GetComponentsInChildren<engine::TweenAnimation>(false))
        tween->RestartById("Show0");
}
