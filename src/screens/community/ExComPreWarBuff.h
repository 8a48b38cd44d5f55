#pragma once
#include <functional>
#include <memory>

#include "data/progression/DropBlock.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

/// One offered pre-battle buff of `UIWarBuffBattle`: its picture, level, name and effect
/// on a toggle; switching it on hands its entry to the owner. Lives as long as its host.
class ExComPreWarBuff {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/WishTree/ExCom_PreWarBuff";
    using CallBack = std::function<void(const DropBlock&)>;

    explicit ExComPreWarBuff(engine::UiRect* root);
    ~ExComPreWarBuff();
    ExComPreWarBuff(const ExComPreWarBuff&) = delete;
    ExComPreWarBuff& operator=(const ExComPreWarBuff&) = delete;

    DropBlock dropBlock;
    CallBack callBack;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Toggle> toggle_self;
    engine::Ref<engine::Image> image_BG;
    engine::Ref<engine::UiRect> recTrans_Select;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::Text> text_WishName;
    engine::Ref<engine::Text> text_WishDes;

    void SetExCom(const DropBlock& drop, CallBack callBack, bool isOn);
    void CloseExCom() { callBack = nullptr; }

private:
    void OnToggle(bool on);
};
