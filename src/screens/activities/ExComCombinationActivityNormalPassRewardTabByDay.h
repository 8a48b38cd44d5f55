#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "screens/activities/ActivityPassTab.h"

/// The pass page of the by-day activity screen: the banner, the featured role and one paid
/// tier over every pass row; a row's claim button takes its free and paid rewards together.
class ExComCombinationActivityNormalPassRewardTabByDay : public ActivityPassTab {
public:
    static constexpr const char* AssetsName =
        "Prefabs/UI/CombinationActivity/ExCom_CombinationActivityNormalPassRewardTabByDay";

    explicit ExComCombinationActivityNormalPassRewardTabByDay(engine::UiRect* root);
    ~ExComCombinationActivityNormalPassRewardTabByDay() override;
    /// A new tab over an unparented copy of the template; null when it is missing.
    static std::unique_ptr<ExComCombinationActivityNormalPassRewardTabByDay> CreateInstance();

    engine::Ref<engine::Image> image_Banner;
    engine::Ref<engine::UiRect> recTrans_ReturnTitle;
    engine::Ref<engine::UiRect> recTrans_Title;
    engine::Ref<engine::UiRect> recTrans_RoleRoot;

    void SetExCom(std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> activity,
                  Callback onRefreshCallBack);
    void RefreshPassReward() override;
    /// The claim button of row `index`: both rewards it can give, else the tier's preview.
    void OnClaimPassReward(int index);

protected:
    std::pair<int, int> HintRange() const override;
    void Position(int curLevel, int index) override;
    bool ShowCell(int row, std::function<void()> callBack) override;

private:
    void SetPassReward();
};
