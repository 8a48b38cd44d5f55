#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/HotFix/BaseUI.h"

/// The first-launch intro. For now a title and the two buttons that leave it and start
/// the first main-level battle; the pages and their pictures come later.
class UITutorialOpen : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Tutorial/Canvas_TutorialOpen";
    static constexpr int FirstStage = 100001;
    static int RegistSystem(const std::string& className);

    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::Button> button_Skip;

    void FindMember() override;
    void OnAwake() override;
    void OnClickExit();

    /// Installs the main battle of `stageId`.
    static void StartMainBattle(int stageId);

private:
    void SetUIType();
};
