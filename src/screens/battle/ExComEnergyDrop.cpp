/*
 * Finds the button in the template, keeps one pick-up's id and callback from SetExCom on, and puts
 * both back to their empty values in CloseExCom.
 */
#include "screens/battle/ExComEnergyDrop.h"

#include "ui/widgets/ExComParts.h"

ExComEnergyDrop::ExComEnergyDrop(engine::UiRect* root) : recTrans(root) {
    button_Energy = ExComParts::Child<engine::Button>(root, "Button_Energy");
}

std::unique_ptr<ExComEnergyDrop> ExComEnergyDrop::CreateInstance() { return ExComParts::Create<ExComEnergyDrop>(); }

void ExComEnergyDrop::SetExCom(int aID, std::function<void()> aCallBack) {
    id = aID;
    callBack = std::move(aCallBack);
}

void ExComEnergyDrop::CloseExCom() {
    callBack = nullptr;
    id = -1;
}
