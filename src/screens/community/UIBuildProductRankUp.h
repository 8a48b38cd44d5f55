#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/Formula.h"
#include "screens/community/UIBuildRankUp.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

/// The rank-up pop-up of a production building: the frame, with the output per step and
/// the capacity of the previous level beside the new ones (without buffs). `T` names its
/// `Path`, `Manager` and the nodes `OutputNode` and `CapacityNode`, each holding the old
/// value with the new one under "Image/" + its name + "Add".
template <class T>
class UIBuildProductRankUp : public UIBuildRankUp {
public:
    static int RegistSystem(const std::string& className) {
        UIManager::Instance().RegistFunctionCallFun(T::Path, className);
        return 1;
    }

    engine::Ref<engine::Text> text_Num1;
    engine::Ref<engine::Text> text_Num1Add;
    engine::Ref<engine::Text> text_Num2;
    engine::Ref<engine::Text> text_Num2Add;

    void FindMember() override {
        UIBuildRankUp::FindMember();
        engine::UiRect* root = RootAniTrans();
        const std::string output = T::OutputNode;
        const std::string capacity = T::CapacityNode;
        text_Num1 = ExComParts::Child<engine::Text>(root, output + "/Text_Num1");
        text_Num1Add = ExComParts::Child<engine::Text>(root, output + "/Text_Num1/Image/Text_Num1Add");
        text_Num2 = ExComParts::Child<engine::Text>(root, capacity + "/Text_Num2");
        text_Num2Add = ExComParts::Child<engine::Text>(root, capacity + "/Text_Num2/Image/Text_Num2Add");
    }
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override {
        UIBuildRankUp::OnShow(args);
        auto& manager = T::Manager::Instance();
        const auto* before = manager.GetCurrentBuildCFG(manager.Level() - 1);
        const auto* now = manager.GetCurrentBuildCFG();
        Set(text_Num1, before ? before->ProductValue : 0);
        Set(text_Num1Add, now ? now->ProductValue : 0);
        Set(text_Num2, before ? before->MaxContent : 0);
        Set(text_Num2Add, now ? now->MaxContent : 0);
    }

private:
    static void Set(const engine::Ref<engine::Text>& text, int value) {
        if (text) text->SetText(Formula::FormatNumber(value));
    }
};
