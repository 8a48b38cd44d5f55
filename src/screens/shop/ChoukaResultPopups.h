#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/progression/DropBlock.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "screens/shop/ExComChoukaFrag.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The older card draw's result pop-ups: the drawn blocks in their cells, a fragment the
/// player never held marked new. No screen opens them; they open by path with [list of
/// `DropBlock`].
class ChoukaResultPopup : public NuvoFramework::HotFix::BaseUI {
public:
    using Blocks = std::vector<DropBlock>;

    std::vector<std::unique_ptr<ExComChoukaFrag>> cells;
    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

protected:
    /// `wholeList`: every block is meant to show, so a list longer than the cells is
    /// the caller's fault and logged.
    ChoukaResultPopup(const char* path, std::vector<std::string> cellPaths, bool wholeList);
    /// Whether the item store has never held `id`.
    static bool IsNew(int id);

private:
    const char* path_;
    std::vector<std::string> cellPaths_;
    bool wholeList_;
};

/// Up to five results.
class UIChoukaPopup : public ChoukaResultPopup {
public:
    static constexpr const char* Path = "Prefabs/UI/Shop/Canvas_ChoukaPopup";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }
    UIChoukaPopup();
};

/// The first result alone; its closing tells the pool list to redraw the blessing bag.
class UIDanchouPopup : public ChoukaResultPopup {
public:
    static constexpr const char* Path = "Prefabs/UI/Shop/Canvas_DanchouPopup";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }
    UIDanchouPopup();
    void OnClose() override;
};
