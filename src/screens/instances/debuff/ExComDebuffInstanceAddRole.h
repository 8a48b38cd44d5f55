#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgManager.h"

/// One seat of the debuff line-up (seat i is house floor i): the seated role's model,
/// name and level, a "+" on an empty open seat, or the house level that opens a locked
/// one. It redraws itself on every line-up change of its seat for its whole life, also
/// while its screen is hidden. Main thread only.
class ExComDebuffInstanceAddRole {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/DebuffInstance/ExCom_DebuffInstanceAddRole";
    static constexpr int ConditionText = 500261;

    /// The seat, 0 to 5; -1 after `CloseExCom`.
    int _index = -1;
    /// The `PlayerCharacterConfig` id of the model shown; -1 for none.
    int playID = -1;
    /// Kept for the owner; the seat never calls it.
    std::function<void()> _callBack;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::UiRect> role;
    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::UiRect> prefab;
    engine::Ref<engine::Button> button_Add;
    engine::Ref<engine::UiRect> add;
    engine::Ref<engine::Text> text_Condition;
    engine::Ref<engine::SceneObject> model;
    /// Called on a tap on the seat.
    std::function<void(int)> onClickAdd;

    explicit ExComDebuffInstanceAddRole(engine::UiRect* root);
    ExComDebuffInstanceAddRole(const ExComDebuffInstanceAddRole&) = delete;
    ExComDebuffInstanceAddRole& operator=(const ExComDebuffInstanceAddRole&) = delete;
    ~ExComDebuffInstanceAddRole();
    static std::unique_ptr<ExComDebuffInstanceAddRole> CreateInstance();

    void SetExCom(int index, std::function<void()> callBack);
    void CloseExCom();
    /// Bus 174: redraws when argument 0 names this seat.
    void Refresh(MsgArgs* args);

private:
    void OnClick();
    void Listen();
    MsgManager::Handler handler = MsgManager::MsgDelegate::Bind(this, &ExComDebuffInstanceAddRole::Refresh);
};
