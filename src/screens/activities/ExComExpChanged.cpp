/*
 * Fills the text of the level-gain widget first and then restarts its animations, so a repeated
 * call plays them from the start; a missing text or root skips only its own part.
 */
#include "screens/activities/ExComExpChanged.h"

#include <string>

#include "ui/AnimationManager.h"
#include "ui/widgets/ExComParts.h"

ExComExpChanged::ExComExpChanged(engine::UiRect* root) : recTrans(root) {
    text_Num = ExComParts::Child<engine::Text>(root, "Text_Num");
}

std::unique_ptr<ExComExpChanged> ExComExpChanged::CreateInstance() { return ExComParts::Create<ExComExpChanged>(); }

void ExComExpChanged::SetExCom(int num) {
    if (text_Num) text_Num->SetText("+" + std::to_string(num));
    if (recTrans) AnimationManager::Restart(AnimationManager::GetAllAnim(recTrans->gameObject()), "Show0");
}
