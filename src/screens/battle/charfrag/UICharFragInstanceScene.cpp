#include "screens/battle/charfrag/UICharFragInstanceScene.h"

#include "ui/core/UIManager.h"

int UICharFragInstanceScene::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}
