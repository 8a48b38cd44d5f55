#pragma once
#include "screens/battle/ResultSuccessScreen.h"

/// What the side modes' victory screens share: the role models, the reward list, the
/// confirm button that flies the rewards to the top bar and then leads back to the
/// mode's hub. A mode fills `rewardDict` and credits it in its own `OnShow`. Main
/// thread only.
class InstanceResultSuccess : public ResultSuccessScreen {
public:
    /// 1 + the reward flights that started.
    int FlyNum = 1;

    void FindMember() override;
    void OnAwake() override;
    void OnClose() override;

    virtual void OnClickSure();
    void Fly();
    void OnClickExit() override;

protected:
    /// The hub the confirm button leads back to.
    virtual const char* HubPath() const = 0;
    /// What every show begins with: a pending exit dropped, the top bar in its result
    /// state, the victory sound, the button live again.
    void BeginShow();
};
