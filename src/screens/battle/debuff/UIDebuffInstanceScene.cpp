#include "screens/battle/debuff/UIDebuffInstanceScene.h"

#include "ui/core/UIManager.h"

int UIDebuffInstanceScene::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}
