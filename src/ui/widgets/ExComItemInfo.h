#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "ui/CustomText/Text.h"

struct DropItemConfig;

/// The one floating item-info panel on the Global layer: the item's icon, name and
/// description beside the tapped icon, pointing at it with an arrow. Made on the first
/// show, then only shown and hidden until the framework's shutdown destroys it.
class ExComItemInfo {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Common/ExCom_ItemInfo";

    static std::unique_ptr<ExComItemInfo> s_instance;

    float originWidth = 0;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_Close;
    engine::Ref<CustomText::Text> text_Name;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<CustomText::Text> text_Desc;
    engine::Ref<engine::UiRect> recTrans_Icon_Arrow;

    explicit ExComItemInfo(engine::UiRect* root);
    static std::unique_ptr<ExComItemInfo> CreateInstance();

    /// Shows item `id` beside the world position of its icon.
    static void ShowItemInfo(int id, engine::Vector3 worldPosition);
    static void HideItemInfo();
    static void DestroyItemInfo();
    /// Appends the names of the group's contents, nested groups expanded in place.
    static void GetDropItemNames(const DropItemConfig& row, std::vector<std::string>& names);

    void FindMember();
    void OnInite();
    void Refresh(int id, engine::Vector3 worldPosition);

private:
    void FillItem(int id, std::string& name, std::string& desc);
    void FillDrop(int id, std::string& name, std::string& desc);
    void FitIcon();
    void Place(engine::Vector3 worldPosition);
    void OnClickExit() { HideItemInfo(); }
};
