#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

/// The role standing on one floor of the house screen: its model, level and name, or the
/// empty state. Lives as long as its host screen; the role model it made goes back with
/// the next role or with the widget.
class ExComArrayRoleInfo {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/House/ExCom_ArrayRoleInfo";
    using CallBack = std::function<void()>;

    explicit ExComArrayRoleInfo(engine::UiRect* root);
    ~ExComArrayRoleInfo();
    ExComArrayRoleInfo(const ExComArrayRoleInfo&) = delete;
    ExComArrayRoleInfo& operator=(const ExComArrayRoleInfo&) = delete;
    /// A widget over a fresh instance of its template, not parented; null when missing.
    static std::unique_ptr<ExComArrayRoleInfo> CreateInstance();

    /// The role shown; 0 at creation, -1 after `CloseExCom`.
    int _id = 0;
    /// Kept for the owner; nothing here invokes it.
    CallBack _callBack;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_AddRole;
    engine::Ref<engine::Text> text_Condition;
    engine::Ref<engine::UiRect> recTrans_Unlock;
    engine::Ref<engine::Image> image_LevelBg;
    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::UiRect> recTrans_Prefab;
    engine::Ref<engine::SceneObject> roleModel;

    /// Shows role `aID`, or the empty state for an id below 1; the same id again changes nothing.
    void SetExCom(int aID, CallBack callBack);
    void CloseExCom();

private:
    void ReleaseModel();
};
