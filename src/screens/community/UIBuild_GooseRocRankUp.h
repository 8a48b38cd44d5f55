#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "screens/community/UIBuildRankUp.h"

/// The goose roc's rank-up pop-up: the shared frame with the first two rewards' counts
/// before and after the new level.
class UIBuild_GooseRocRankUp : public UIBuildRankUp {
public:
    static constexpr int Rows = 3;
    static int RegistSystem(const std::string& className);

    std::array<engine::Ref<engine::Text>, Rows> text_Num1;
    std::array<engine::Ref<engine::Text>, Rows> text_Num1Add;

    void FindMember() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
};
