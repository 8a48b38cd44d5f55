#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/cells/ElementCell.h"

struct PlayerCharacterConfig;

/// One role in a quality frame: portrait, level and power, or the fragment state of a
/// role not owned, with a red dot, the on-site badge and its position type. A list cell
/// whose tap opens the role's level screen, and also the formation page's role card.
class ElementRole : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Role/Element_Role";
    static constexpr const char* MissingRoleError = "还是存在roleID = -1的情况.待检查";

    int roleID = 0;
    const PlayerCharacterConfig* config = nullptr;
    bool isUnlock = false;

    engine::Ref<engine::Button> button_Self;
    engine::Ref<engine::UiRect> recTrans_Show;
    engine::Ref<engine::UiRect> recTrans_NoShow;
    engine::Ref<engine::Image> image_QualityKuang;
    engine::Ref<engine::Image> image_QualityW;
    engine::Ref<engine::Image> image_QualityL;
    engine::Ref<engine::Image> image_Profile;
    engine::Ref<engine::Image> image_Type;
    engine::Ref<engine::Text> text_Force;
    engine::Ref<engine::Image> image_Red;
    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::Image> image_Online;
    engine::Ref<engine::Image> image_Lock;

    ElementRole() = default;
    explicit ElementRole(engine::UiRect* root) { SetLinkedTrans(root); }
    ~ElementRole() override;

    void FindMember() override;
    /// Draws the row of argument 1: owned roles first, then those not owned.
    void UpdateInfo(MsgArgs* args) override;
    /// Draws the face of `id`; the role card passes `isListCell` false and takes no taps.
    void OnRefreshElement(bool owned, int id, bool isListCell);
    void OnClickSelf();
    void OnRefreshFrag(int itemId, int change);
    void Dispose() override;

private:
    int listenedFrag_ = 0;
    void ShowFragState();
    void ListenFrag(bool on);
};
