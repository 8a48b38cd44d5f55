#pragma once
#include <memory>

#include "data/activities/ZarnetCombinationActivity.h"
#include "engine/ui/Image.h"
#include "screens/menu/ExComDockButton.h"

/// The home page's button of one running combination activity: its icon and name from the
/// activity's row, a red dot while it has something to claim and a countdown to its end.
/// A tap opens the row's activity screen with the activity.
class ExComButton_CombinationActivity : public ExComDockButton {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainMenu/ExCom_Button_CombinationActivity";
    /// The activity the home page's item carries.
    using Arg = std::shared_ptr<ZarnetActivity>;

    engine::Ref<engine::Image> img_CombinationActivity;
    engine::Ref<engine::Text> text_CombinationActivity;
    engine::Ref<engine::Text> text_CombinationActivityTimer;
    std::shared_ptr<ZarnetCombinationActivity> curActivity;

    static std::unique_ptr<ExComButton_CombinationActivity> CreateInstance();
    explicit ExComButton_CombinationActivity(engine::UiRect* root);
    /// An activity of another kind, or none, leaves the button blank and its tap without effect.
    void SetExCom(const Arg& activity);
    void Refresh();
    void OnClicked();

private:
    void SetCombinationActivityBtn();
    void SetName();
    void Tick();
};
