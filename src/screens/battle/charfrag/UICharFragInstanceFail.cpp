#include "screens/battle/charfrag/UICharFragInstanceFail.h"

#include "ui/UIManager.h"

int UICharFragInstanceFail::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}
