/*
 * Adds the turntable's reward factors to the base rank-up pop-up: FindMember looks up the extra
 * texts and the title, and OnShow fills them after the base class has done its part.
 */
#include "screens/community/UIBuild_TurntableRankUp.h"

#include <fmt/format.h>

#include "data/items/IconSprites.h"
#include "data/community/TurntableManager.h"
#include "screens/community/UIBuild_Turntable.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

void UIBuild_TurntableRankUp::FindMember() {
    UIBuildRankUp::FindMember();
    engine::UiRect* root = RootAniTrans();
    text_Num = ExComParts::Child<engine::Text>(root, "Image_content/BG_Info1/LC_500040/Text_Num");
    text_Num1Add = ExComParts::Child<engine::Text>(root, "Image_content/BG_Info1/LC_500040/Text_Num/Text_Num1Add");
    image_Title = ExComParts::Child<engine::Image>(root, "Image_content/BG_Info1/Img_Title");
}

void UIBuild_TurntableRankUp::OnShow(const NuvoFramework::UI::Base::ShowArgs& args) {
    UIBuildRankUp::OnShow(args);
    TurntableManager& wheel = TurntableManager::Instance();
    // The level has already gone up when this runs, so the old factor is one level back: at level
    // 2, factors of 1.5 and 2 read 150% and 200%. A missing row reads as 0.
    const auto* before = wheel.GetCurrentBuildCFG(wheel.Level() - 1);
    const auto* now = wheel.GetCurrentBuildCFG();
    if (text_Num) text_Num->SetText(fmt::format("{0}%", before ? before->AddUpPrama * 100 : 0.0f));
    if (text_Num1Add) text_Num1Add->SetText(fmt::format("{0}%", now ? now->AddUpPrama * 100 : 0.0f));
    if (image_Title) IconSprites::SetByLang(image_Title.get(), UIBuild_Turntable::TitleSprite);
}
