#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgArgs.h"
#include "framework/MsgManager.h"

/// One battle site of the formation page: its occupant with model, name and level, the
/// add button of an empty open site, or the house level that opens a locked one. Its
/// scene-object name tells the tutorial what it holds: the role id, "0" when empty (and
/// for site 2 unless it holds role 9003), "-1" when locked. A tap places the role being
/// placed, or opens the occupant's level screen. Redraws itself on `ChangeBattleRole` of
/// its site for its whole life. Main thread only; the page owns it.
class ExComAddRole {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Role/ExCom_AddRole";
    /// The fixed name of the loaded model, by which the next rebuild finds it.
    static constexpr const char* ModelName = "RoleModel";
    static constexpr int LockedText = 500261;

    /// Battle site 0 to 5; -1 after `CloseExCom`.
    int index = -1;
    /// The `PlayerCharacterConfig` id of the model under the holder; -1 for none.
    int playID = -1;
    /// Kept for the owner; never called.
    std::function<void()> callBack;

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::UiRect> recTrans_Role;
    engine::Ref<engine::Image> image_CHR_BG;
    engine::Ref<engine::Image> image_LevelBg;
    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::UiRect> recTrans_Prefab;
    engine::Ref<engine::UiRect> recTrans_Vfx_Point;
    engine::Ref<engine::Button> button_Role;
    engine::Ref<engine::Button> button_Add;
    engine::Ref<engine::Image> image_Add;
    engine::Ref<engine::Text> text_Condition;

    explicit ExComAddRole(engine::UiRect* root);
    ExComAddRole(const ExComAddRole&) = delete;
    ExComAddRole& operator=(const ExComAddRole&) = delete;
    ~ExComAddRole();

    /// Draws site `site` and keeps `aCallBack`.
    void SetExCom(int site, std::function<void()> aCallBack = nullptr);
    /// Forgets the callback and the site and stops listening.
    void CloseExCom();
    void OnClickAdd();
    void OnClickRole();

private:
    void OnChangeBattleRole(MsgArgs* args);
    void Place();
    void RebuildModel(int roleId);

    MsgManager::Handler changeHandler_ = MsgManager::MsgDelegate::Bind(this, &ExComAddRole::OnChangeBattleRole);
};
