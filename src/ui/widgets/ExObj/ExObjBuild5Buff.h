/*
 * Declares the references and the two nested buttons of a buff row, which the constructor fills
 * through Bind.
 */
#pragma once
#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/widgets/ExObj/ExObj.h"

/// The widget of the temple-fair building's row of one buff.
class ExObjBuild5Buff : public ExObj<ExObjBuild5Buff> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/TempleFair/ExObj_Build5Buff";

    engine::Ref<engine::UiRect> recTrans_Image_Icon;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Image> image_Progress_Green;
    engine::Ref<engine::Image> image_Progress_Yellow;
    engine::Ref<engine::Text> text_BuffName;
    engine::Ref<engine::Text> text_BuffDuringTime;
    engine::Ref<engine::Text> text_LC_500213;
    // The row owns both nested buttons, and they go with it.
    std::unique_ptr<ExComVideoBtn01> exCom_Button_Use;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn;

    // Bind runs in this body because FindMember assigns members that do not exist yet while the
    // base is constructed.
    explicit ExObjBuild5Buff(engine::UiRect* trans) : ExObj(trans) { Bind(); }
    void FindMember();
};
