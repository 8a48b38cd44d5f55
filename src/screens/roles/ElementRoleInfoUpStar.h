#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/roles/ExComStar.h"
#include "ui/cells/ElementCell.h"

/// The next-star cell of the role level screen: the row of the next star, what the
/// main skill gains at it, and a label saying whether a further star exists.
class ElementRoleInfoUpStar : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Role/Element_RoleInfoUpStar";
    static constexpr int MoreStarsText = 500260;
    static constexpr int LastStarText = 500101;
    using RefreshCallBackFn = std::function<void(ElementRoleInfoUpStar*, int)>;

    RefreshCallBackFn RefreshCallBack;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Image> image_self;
    std::unique_ptr<ExComStar> exCom_Star;
    engine::Ref<engine::Text> text_UpStarDes;
    engine::Ref<engine::Text> text_LC_500260;
    engine::Ref<engine::Text> text_LC_500101;

    /// Wraps `trans` as the cell's subtree and binds its children.
    ElementRoleInfoUpStar(engine::UiRect* trans, RefreshCallBackFn refresh);
    /// A cell over an instance from the framework pool; null when the template is missing.
    static std::unique_ptr<ElementRoleInfoUpStar> CreateInstance();

    void FindMember() override;
    /// Hands the cell and its row to `RefreshCallBack` when one is set.
    void SetElement() override;

    /// Fills the cell for the role's next star (the role level screen calls it): the
    /// main skill's `UpDes` filled at that star, the row of the role's star, and the
    /// label. The skill-data copy it takes is returned before it ends.
    void ShowRole(int roleId);
};
