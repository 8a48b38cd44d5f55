/*
 * Draws an item or a drop group by switching between four looks of one template: fragment, role,
 * drop and plain icon. SetExCom stores the id and the host's callback, sends the id to DrawItem or
 * DrawDrop, then sets up the tap area. A tap reaches OnClick, which asks the callback and opens
 * the shared ExComItemInfo panel at the icon's position.
 */
#include "ui/widgets/ExComItemIcon.h"

#include "config/DropItemConfig.h"
#include "config/ItemConfig.h"
#include "config/PlayerQualityConfig.h"
#include "data/items/ItemManager.h"
#include "ui/ColorText.h"
#include "ui/widgets/ExComParts.h"
#include "ui/widgets/ExComItemInfo.h"
#include "ui/SpriteAtlasHelper.h"

namespace {

using ExComParts::Child;
using ExComParts::ChildRect;
using ExComParts::Show;

// The quality is a PlayerQualityConfig id, and Color1 is stored without the leading "#": "FF0000"
// is parsed as "#FF0000". A missing row or a colour that does not parse leaves the image's colour
// unchanged.
void TintByQuality(engine::Image* image, int quality) {
    const PlayerQualityConfig* row = PlayerQualityConfig::GetConfigByID(quality);
    if (!image || !row) return;
    if (auto color = ColorText::ParseHtml("#" + row->Color1)) image->SetColor(*color);
}

}  // namespace

ExComItemIcon::ExComItemIcon(engine::UiRect* trans) : recTrans(trans) { FindMember(); }

ExComItemIcon::~ExComItemIcon() {
    if (button_Hitzone) button_Hitzone->onClick().RemoveListener(this, &ExComItemIcon::OnClick);
}

std::unique_ptr<ExComItemIcon> ExComItemIcon::CreateInstance() {
    return ExComParts::Create<ExComItemIcon>();
}

void ExComItemIcon::FindMember() {
    engine::UiRect* root = recTrans.get();
    recTrans_Frag = ChildRect(root, "_Frag");
    image_Bg = Child<engine::Image>(root, "_Frag/Image_Bg");
    image_Icon = Child<engine::Image>(root, "_Frag/Image_Mask/Image_Icon");
    recTrans_Role = ChildRect(root, "_Role");
    image_RoleQuality = Child<engine::Image>(root, "_Role/Image_RoleQuality");
    image_Role = Child<engine::Image>(root, "_Role/Image_Role");
    image_Drop = Child<engine::Image>(root, "Image_Drop");
    image_MoneyIcon = Child<engine::Image>(root, "Image_MoneyIcon");
    button_Hitzone = Child<engine::Button>(root, "Hitzone");
}

void ExComItemIcon::SetExCom(int id, WillClick willClick, bool canClick) {
    _id = id;
    _willClick = std::move(willClick);
    // Items and drop groups share one id space: ids below CutDropID are items, and CutDropID
    // itself is already a drop group.
    if (id < ItemManager::CutDropID)
        DrawItem(id);
    else
        DrawDrop(id);
    if (!button_Hitzone) return;
    Show(button_Hitzone, canClick);
    // The icon is refilled for other items, so old listeners go first; otherwise one tap would run
    // OnClick several times.
    button_Hitzone->onClick().RemoveAllListeners();
    if (canClick) button_Hitzone->onClick().AddListener(this, &ExComItemIcon::OnClick);
}

void ExComItemIcon::DrawItem(int id) {
    Show(image_Drop, false);
    const ItemConfig* row = ItemConfig::GetConfigByID(id);
    if (!row) return;
    ItemManager& items = ItemManager::Instance();
    // Each handled type sets all three looks, hiding the two it does not use, because the icon may
    // still show its previous item. Type 1 is drawn as a fragment, 5 as a role, 0 and 2 as a plain
    // icon.
    switch (row->Type) {
        case 0:
        case 2:
            Show(recTrans_Frag, false);
            Show(image_MoneyIcon, true);
            Show(recTrans_Role, false);
            if (image_MoneyIcon) {
                items.SetItemIcon(*row, image_MoneyIcon.get());
                // Comes after the icon is set, since the native size is that of the current
                // sprite.
                image_MoneyIcon->SetNativeSize();
            }
            break;
        case 1:
            Show(image_MoneyIcon, false);
            Show(recTrans_Frag, true);
            Show(recTrans_Role, false);
            if (image_Icon) image_Icon->SetOverrideSprite(items.GetItemIconSpirte(id));
            TintByQuality(image_Bg.get(), row->Color);
            break;
        case 5:
            Show(recTrans_Frag, false);
            Show(image_MoneyIcon, false);
            Show(recTrans_Role, true);
            if (image_Role) image_Role->SetOverrideSprite(items.GetItemIconSpirte(id));
            TintByQuality(image_RoleQuality.get(), row->Color);
            break;
        default: break;
    }
}

void ExComItemIcon::DrawDrop(int id) {
    Show(image_Drop, true);
    Show(recTrans_Frag, false);
    Show(recTrans_Role, false);
    Show(image_MoneyIcon, false);
    const DropItemConfig* row = DropItemConfig::GetConfigByID(id);
    if (!row || !image_Drop) return;
    image_Drop->SetOverrideSprite(SpriteAtlasHelper::Instance().GetSprite(row->Icon));
    image_Drop->SetNativeSize();
}

void ExComItemIcon::OnClick() {
    // An empty callback counts as consent; one that returns false stops the tap here.
    if (_willClick && !_willClick()) return;
    if (recTrans) ExComItemInfo::ShowItemInfo(_id, recTrans->position());
}

// Also releases whatever the host's callback captured.
void ExComItemIcon::CloseExCom() {
    _willClick = nullptr;
    _id = -1;
}
