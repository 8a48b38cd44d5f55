#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "ui/AnimationManager.h"

class BuffActionContr;

/// The main battle HUD's banner for a loot prop just picked up: its icon and its effect
/// at the buff's current value, played in.
class ExComPropoInfo {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainBattle/ExCom_PropoInfo";

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::UiRect> recTrans_Icon;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_Des;
    AnimationManager::Anims anims;
    /// The prop shown; -1 when none.
    int id = -1;
    std::function<void()> callBack;

    explicit ExComPropoInfo(engine::UiRect* root);
    static std::unique_ptr<ExComPropoInfo> CreateInstance();

    /// Shows the prop's icon and description and plays the banner in. The value is the
    /// running buff's when `aBuffAction` carries data, else the owned prop level's. A prop
    /// without a table row hides the banner.
    void SetExCom(int aID, BuffActionContr* aBuffAction, std::function<void()> aCallBack);
    void CloseExCom();
};
