#pragma once
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/widgets/ExComItemIcon.h"
#include "ui/widgets/ExObj/ExObj.h"

/// One day of the weekly sign-in: its reward, its title and whether it is claimable or
/// already claimed. The host fills it.
class ExObjWeekSignItem : public ExObj<ExObjWeekSignItem> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/WeekSign/ExObj_WeekSignItem";

    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::UiRect> recTrans_GetAbleTAG;
    engine::Ref<engine::Text> text_Title;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::Image> image_GetTAG;

    explicit ExObjWeekSignItem(engine::UiRect* trans) : ExObj(trans) { Bind(); }
    void FindMember();
};
