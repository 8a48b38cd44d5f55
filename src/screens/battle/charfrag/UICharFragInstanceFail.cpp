#include "screens/battle/charfrag/UICharFragInstanceFail.h"

#include "ui/core/UIManager.h"

int UICharFragInstanceFail::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}
