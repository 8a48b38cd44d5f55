#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "data/offers/GrowPackManager.h"
#include "screens/menu/ExComDockButton.h"

/// The home page's item buttons of the fund and time-limited-pack groups. The two pass
/// buttons differ only in their pass number; the two grow-pack buttons only count down.

/// Pass `n`'s button: a red dot while the pass is unlocked with a reward to claim, and the
/// label text 521057 with the pass's numeral.
class ExComPassRewardButton : public ExComDockButton {
public:
    static constexpr const char* ScreenPath = "Prefabs/UI/PassRewards/Canvas_PassRewards";
    static constexpr int LabelText = 521057;
    engine::Ref<engine::Text> label;
    void SetExCom();
    void Refresh();

protected:
    /// `node` names the template's nodes after the button: "Image_<node>/_red<node>" and
    /// "Image_<node>/Text_<node>".
    ExComPassRewardButton(engine::UiRect* root, int pass, const char* node, const char* numeral, const char* alias,
                          const char* assetsName);

private:
    void SetLabel();
    int pass_;
    const char* numeral_;
    const char* alias_;
    const char* assetsName_;
};

class ExComButton_PassReward1 : public ExComPassRewardButton {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainMenu/ExCom_Button_PassReward1";
    static std::unique_ptr<ExComButton_PassReward1> CreateInstance();
    explicit ExComButton_PassReward1(engine::UiRect* root);
};

class ExComButton_PassReward2 : public ExComPassRewardButton {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainMenu/ExCom_Button_PassReward2";
    static std::unique_ptr<ExComButton_PassReward2> CreateInstance();
    explicit ExComButton_PassReward2(engine::UiRect* root);
};

/// A countdown to the end of the first pack of a grow-pack list; it keeps its last text
/// once that end has passed or while the list is empty.
class ExComGrowPackButton : public ExComDockButton {
public:
    engine::Ref<engine::Text> countdown;

    /// The seconds the countdown shows at `now`; none while it keeps its text.
    static std::optional<std::int64_t> Remaining(const GrowPackManager::PackList& packs, std::int64_t now);

protected:
    enum class Packs { Resource, Chapter };
    ExComGrowPackButton(engine::UiRect* root, Packs packs, const char* countdownPath);
    /// Counts down from the next frame on.
    void StartCountdown();

private:
    void Tick();
    Packs packs_;
};

class ExComButton_ResouceGrowPack : public ExComGrowPackButton {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainMenu/ExCom_Button_ResouceGrowPack";
    static constexpr const char* ScreenPath = "Prefabs/UI/GrowPack/Canvas_ResourceGrowPack";
    static std::unique_ptr<ExComButton_ResouceGrowPack> CreateInstance();
    explicit ExComButton_ResouceGrowPack(engine::UiRect* root);
    void SetExCom();
};

/// Its screen is told the button's own node.
class ExComButton_ChapterPack : public ExComGrowPackButton {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainMenu/ExCom_Button_ChapterPack";
    static constexpr const char* ScreenPath = "Prefabs/UI/GrowPack/Canvas_ChapterGrowPack";
    static std::unique_ptr<ExComButton_ChapterPack> CreateInstance();
    explicit ExComButton_ChapterPack(engine::UiRect* root);
    void SetExCom();
};
