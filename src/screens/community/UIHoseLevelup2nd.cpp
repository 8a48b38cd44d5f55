/*
 * Turns the level passed on opening into its house config row, and that row into the piece's icon,
 * name and description plus one buff line. OnShow does the work in a single pass, and closing by
 * any route goes through OnClose, which hands over to the house guides.
 */
#include "screens/community/UIHoseLevelup2nd.h"

#include "config/BuildAttribts.h"
#include "config/HouseConfig.h"
#include "data/items/IconSprites.h"
#include "data/community/HouseManager.h"
#include "framework/Formula.h"
#include "screens/community/BuffTexts.h"
#include "screens/community/HouseGuides.h"
#include "screens/community/PopUpType.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

namespace {

constexpr int BuffTypeText = 51000;
constexpr int FloorBuffText = 51005;

}  // namespace

void UIHoseLevelup2nd::FindMember() {
    SetPopUpType(*this, UIFlag::Normal);
    engine::UiRect* root = RootAniTrans();
    recTrans_MoveRoot = ExComParts::ChildRect(root, "Image/_MoveRoot");
    image_Icon = Child<engine::Image>(root, "Image/_MoveRoot/Image_Icon");
    text_Name = Child<engine::Text>(root, "Image/_MoveRoot/Text_Name");
    text_AttName = Child<engine::Text>(root, "Image/Text_AttName");
    image_Up = Child<engine::Image>(root, "Image/Text_AttName/Icon_Up");
    text_AttNum = Child<engine::Text>(root, "Image/Text_AttName/Icon_Up/Text_AttNum");
    text_Des = Child<engine::Text>(root, "Image/Text_Des");
    recTrans_NoBuff = ExComParts::ChildRect(root, "Image/LC_500161");
    button_Return = Child<engine::Button>(root, "Button_Return");
}

void UIHoseLevelup2nd::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIHoseLevelup2nd::OnClickReturn);
}

void UIHoseLevelup2nd::OnShow(const ShowArgs& args) {
    const int* level = ShowArg<int>(args, 0);
    // Each lookup tolerates a failed one before it: without a level or a row, the texts are
    // blanked, the icon is cleared and the buff line is hidden.
    const HouseConfig* row = level ? HouseConfig::GetConfigByID(*level) : nullptr;
    const BuildAttribts* piece = row ? BuildAttribts::GetConfigByID(row->UnlockAttrbID) : nullptr;
    if (image_Icon) image_Icon->SetSprite(piece ? IconSprites::Get(piece->Icon) : nullptr);
    if (text_Des) text_Des->SetText(piece ? Formula::GetLanguage(piece->Des) : std::string());
    if (text_Name) text_Name->SetText(piece ? Formula::GetLanguage(piece->FitmentName) : std::string());
    const int buffId = row ? row->BuffID : -1;
    // The arrow and the number are children of this text in the prefab, so hiding it hides the
    // whole buff line.
    ExComParts::Show(text_AttName, buffId >= 0);
    if (buffId < 0) return;
    ExComParts::Show(recTrans_NoBuff, false);
    // Buff id 0 marks a row with its own fixed text and "+1" instead of a buff to look up, so it
    // must be handled before the type lookup below.
    if (buffId == 0) {
        if (text_AttName) text_AttName->SetText(Formula::GetLanguage(FloorBuffText));
        if (text_AttNum) text_AttNum->SetText("+1");
        return;
    }
    // The text id is the base plus the buff's type: type 2 gives 51002, the same id the house
    // screen uses for its second buff row.
    if (text_AttName) text_AttName->SetText(Formula::GetLanguage(BuffTypeText + HouseManager::GetBuffTypeByBuffID(buffId)));
    // Dereferencing level is valid here because a buffId of 0 or more requires a row, and a row
    // requires a level.
    if (text_AttNum) text_AttNum->SetText(BuffTexts::FirstUpDes(buffId, 0, *level));
}

void UIHoseLevelup2nd::OnClose() { HouseGuides::AfterNewPiece(); }

void UIHoseLevelup2nd::OnClickReturn() { UIManager::Instance().Close(Path); }
