#include "screens/battle/UIMainScene.h"

#include "ui/core/UIManager.h"

int UIMainScene::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}
