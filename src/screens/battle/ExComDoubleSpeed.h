#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "ui/core/UIState.h"

/// The battle speed toggle on the battle HUDs: once unlocked (or with a speed-up buff)
/// each press steps the battle through the configured speeds; before that it offers
/// the monthly cards that unlock it, or tells how to unlock it.
class ExComDoubleSpeed {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Common/ExCom_DoubleSpeed";
    static constexpr const char* MonthlyCardPopupPath = "Prefabs/UI/Shop/Canvas_MonthlyCardPopup";

    int doubleSpeedFuncID = 139;
    int doubleSpeedShowFuncID = 140;
    bool IsAdvance = false;
    bool isShow = false;
    bool openFunc = false;
    bool isHaveOpenFuncCard = false;
    int curSpeedIndex = 0;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_DoubleSpeed;
    engine::Ref<UIState> uistate_DoubleSpeed;

    explicit ExComDoubleSpeed(engine::UiRect* root);
    ExComDoubleSpeed(const ExComDoubleSpeed&) = delete;
    ExComDoubleSpeed& operator=(const ExComDoubleSpeed&) = delete;
    ~ExComDoubleSpeed();
    static std::unique_ptr<ExComDoubleSpeed> CreateInstance();

    void FindMember();
    void OnInite();
    /// Back to the first speed; reads the features, the buff and the cards again.
    void SetExCom();
    void CloseExCom() {}
    bool IsCanSpeed() const { return openFunc || IsAdvance; }
    void OnClickDoubleSpeed();

private:
    void RefreshSpeed();

    std::shared_ptr<ExComDoubleSpeed*> self_;
};
