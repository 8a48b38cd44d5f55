/*
 * Adds the goose roc's reward counts to the shared rank-up frame. FindMember and OnShow each run
 * the base class's step first and then handle their own texts. The level is read from the manager,
 * which must already hold the new one when the pop-up is shown.
 */
#include "screens/community/UIBuild_GooseRocRankUp.h"

#include "data/community/GooseRocManager.h"
#include "framework/Formula.h"
#include "screens/community/GooseRocScreens.h"
#include "ui/widgets/ExComParts.h"

using namespace NuvoFramework::UI::Base;

int UIBuild_GooseRocRankUp::RegistSystem(const std::string& className) {
    return GooseRocScreens::Regist(GooseRocScreens::RankUp, className);
}

void UIBuild_GooseRocRankUp::FindMember() {
    UIBuildRankUp::FindMember();
    engine::Transform* root = RootAniTrans();
    for (int i = 0; i < Rows; ++i) {
        const std::string row = "Image_content/BG_Info1/_Up (" + std::to_string(i) + ")/Image/";
        text_Num1[i] = ExComParts::Child<engine::Text>(root, row + "Text_Num1");
        text_Num1Add[i] = ExComParts::Child<engine::Text>(root, row + "Text_Num1Add");
    }
}

void UIBuild_GooseRocRankUp::OnShow(const ShowArgs& args) {
    UIBuildRankUp::OnShow(args);
    GooseRocManager& goose = GooseRocManager::Instance();
    // The old counts come from one level down: at level 4, text_Num1 shows level 3's counts and
    // text_Num1Add the current ones.
    const Build_GooseRocLevelConfig* before = goose.GetCurrentBuildCFG(goose.Level() - 1);
    const Build_GooseRocLevelConfig* now = goose.GetCurrentBuildCFG();
    // Gives 0 for a null row or for a reward past the end of DropNum.
    const auto count = [](const Build_GooseRocLevelConfig* row, int i) {
        return row && i < static_cast<int>(row->DropNum.size()) ? row->DropNum[static_cast<std::size_t>(i)] : 0;
    };
    // The third row shows what its template shows.
    for (int i = 0; i < 2; ++i) {
        if (text_Num1[i]) text_Num1[i]->SetText(Formula::FormatNumber(count(before, i)));
        if (text_Num1Add[i]) text_Num1Add[i]->SetText(Formula::FormatNumber(count(now, i)));
    }
}
