#include "screens/battle/debuff/UIDebuffInstanceResultFail.h"

#include "ui/core/UIManager.h"

int UIDebuffInstanceResultFail::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}
