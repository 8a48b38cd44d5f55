/*
 * Draws one trap of the placement list and places it when pressed. OnInit wires the button,
 * UpdateInfo picks the config row by index and keeps it with its id, and OnClickSelect reads both
 * back at the press. Ownership, level and placement are read from TrapManager during a fill, so
 * the cell shows a change only after the next UpdateInfo.
 */
#include "screens/community/ElementTrapArrange.h"

#include <algorithm>
#include <string>

#include "config/TrapConfig.h"
#include "data/items/IconSprites.h"
#include "data/community/TrapManager.h"
#include "framework/Formula.h"
#include "screens/community/UIBuild_Trap.h"
#include "ui/ColorText.h"
#include "ui/widgets/ExComParts.h"

namespace {

constexpr int PowerText = 500221;
constexpr engine::Color Normal{1, 1, 1, 1};
constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 1};

void Tint(const engine::Ref<engine::Image>& image, engine::Color c) {
    if (image) image->SetColor(c);
}

}  // namespace

// The listener is bound to this cell's address, so it must go before the cell does in case the
// button node lives on.
ElementTrapArrange::~ElementTrapArrange() {
    if (button_Bg) button_Bg->onClick().RemoveAllListeners();
}

void ElementTrapArrange::FindMember() {
    image_Bg = Child<engine::Image>("Button_Bg");
    button_Bg = Child<engine::Button>("Button_Bg");
    image_Quality = Child<engine::Image>("Button_Bg/Image_Quality");
    image_Grade = Child<engine::Image>("Button_Bg/Image_Grade");
    text_Level = Child<engine::Text>("Button_Bg/Image_Grade/Text_Level");
    image_Profile = Child<engine::Image>("Button_Bg/Image_Profile");
    text_Name = Child<engine::Text>("Button_Bg/Text_Name");
    image_Select = Child<engine::Image>("Button_Bg/_Select");
    recTrans_Lock = Child<engine::UiRect>("Button_Bg/Image_Lock");
    text_Force = Child<engine::Text>("Button_Bg/Text_Force");
}

void ElementTrapArrange::OnInit() {
    if (!button_Bg) return;
    // Clearing first keeps a single listener if OnInit runs again; a second one would handle each
    // press twice.
    button_Bg->onClick().RemoveAllListeners();
    button_Bg->onClick().AddListener(this, &ElementTrapArrange::OnClickSelect);
}

void ElementTrapArrange::UpdateInfo(MsgArgs*) {
    m_Index = index;
    const auto& rows = TrapConfig::ConfigList();
    if (m_Index < 0 || m_Index >= static_cast<int>(rows.size())) return;
    config = rows[static_cast<std::size_t>(m_Index)];
    trapID = config->ID;
    if (Root()) Root()->gameObject()->SetName(std::to_string(trapID));
    if (image_Profile) image_Profile->SetSprite(IconSprites::Get(config->Icon));
    if (text_Name) text_Name->SetText(Formula::GetLanguage(config->Name));
    if (image_Select) IconSprites::SetByLang(image_Select.get(), SelectPicture);
    // The row stores the colour without its hash sign; text that does not parse falls back to
    // white.
    const engine::Color quality = ColorText::ParseHtml("#" + config->Color).value_or(Normal);

    TrapManager& traps = TrapManager::Instance();
    const bool owned = traps.AttribLevel().contains(trapID);
    // Text_Level sits under Image_Grade, so hiding the grade hides the level too.
    if (!owned) {
        ExComParts::Show(image_Grade, false);
        ExComParts::Show(image_Select, false);
        ExComParts::Show(recTrans_Lock, true);
        if (button_Bg) button_Bg->SetInteractable(false);
        Tint(image_Bg, Grey);
        Tint(image_Quality, Grey);
        Tint(image_Profile, Grey);
        ExComParts::Show(text_Force, false);
        return;
    }
    // From here on, each node the unowned branch touches is set again, since the same cell may be
    // refilled from another row.
    ExComParts::Show(recTrans_Lock, false);
    const auto& placement = traps.GetTrapData();
    // The placement holds point and trap id pairs, so the search compares the second part. A trap
    // already on a point gets the mark and takes no press.
    const bool placed = std::any_of(placement.begin(), placement.end(), [this](const auto& p) { return p.second == trapID; });
    ExComParts::Show(image_Select, placed);
    if (button_Bg) button_Bg->SetInteractable(!placed);
    Tint(image_Bg, Normal);
    Tint(image_Quality, quality);
    Tint(image_Profile, Normal);
    ExComParts::Show(image_Grade, true);
    // Quality 3 gives the sprite path LoadImage/Hero_icon_Leve_Star3.
    if (image_Grade) image_Grade->SetSprite(IconSprites::Get(GradePrefix + std::to_string(config->Quality)));
    if (text_Level) text_Level->SetText(std::to_string(traps.TrapLevel(trapID)));
    ExComParts::Show(text_Force, true);
    if (text_Force)
        text_Force->SetText(Formula::FormatLanguage(PowerText, static_cast<double>(traps.CountTrapPower(trapID))));
}

void ElementTrapArrange::OnClickSelect() {
    if (!config) return;
    TrapManager& traps = TrapManager::Instance();
    const auto& unlocked = traps.Data().TrapUnlockData;
    // The trap can go only on the point its row names; while that point is not unlocked the press
    // does nothing.
    if (std::find(unlocked.begin(), unlocked.end(), config->BridsPos) == unlocked.end()) return;
    traps.SetTrapPointData(config->BridsPos, trapID);
    if (mainUI) mainUI->OnClickToSelectTrap(trapID);
}
