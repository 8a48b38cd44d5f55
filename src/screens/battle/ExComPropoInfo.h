#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "ui/AnimationManager.h"

class BuffActionContr;

/// The main battle HUD's banner for a loot prop just picked up: its icon, played in.
/// The description line comes with the prop buffs' texts.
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

    /// Shows the prop's icon and plays the banner in. The buff control is not read yet.
    void SetExCom(int aID, BuffActionContr* aBuffAction, std::function<void()> aCallBack);
    void CloseExCom();
};
