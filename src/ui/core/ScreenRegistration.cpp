/*
 * Forwards a screen's path and class name to the screen manager.
 */
#include "ui/core/ScreenRegistration.h"

#include "ui/core/UIManager.h"

int RegistScreenAt(const char* path, const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(path, className);
    return 1;
}
