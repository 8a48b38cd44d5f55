#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

/// The shared item icon over one instance of its template: draws any item or drop group
/// in the look of its kind and, when asked, opens the item info on a tap. Counts are the
/// host's to print.
class ExComItemIcon {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Common/ExCom_ItemIcon";
    using WillClick = std::function<bool()>;

    int _id = -1;
    WillClick _willClick;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::UiRect> recTrans_Frag;
    engine::Ref<engine::Image> image_Bg;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::UiRect> recTrans_Role;
    engine::Ref<engine::Image> image_RoleQuality;
    engine::Ref<engine::Image> image_Role;
    engine::Ref<engine::Image> image_Drop;
    engine::Ref<engine::Image> image_MoneyIcon;
    engine::Ref<engine::Button> button_Hitzone;

    explicit ExComItemIcon(engine::UiRect* trans);
    ExComItemIcon(const ExComItemIcon&) = delete;
    ExComItemIcon& operator=(const ExComItemIcon&) = delete;
    /// Unhooks the tap area, which may outlive the wrapper.
    ~ExComItemIcon();
    /// A new icon of the template, not parented; null when the template is missing.
    static std::unique_ptr<ExComItemIcon> CreateInstance();

    void FindMember();
    void OnInite() {}
    /// Draws `id`; the tap area shows, and a tap asks `willClick` and opens the item
    /// info, only when `canClick`.
    void SetExCom(int id, WillClick willClick = nullptr, bool canClick = false);
    void CloseExCom();

private:
    void DrawItem(int id);
    void DrawDrop(int id);
    void OnClick();
};
