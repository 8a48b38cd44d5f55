#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenAt.h"
#include "ui/core/ScreenRegistration.h"

namespace NuvoFramework::Persistent {
class ZarnetCombinationActivity;
}  // namespace NuvoFramework::Persistent

/// An entry pop-up of a combination activity, shown once by the home page's pop-up chain:
/// its go-to button opens the activity's container. Opened with [activity, callback
/// (optional)]; the callback runs once when the pop-up closes. The six pop-ups differ
/// only in their template.
class UICombinationActivityPop : public NuvoFramework::HotFix::BaseUI {
public:
    std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> activity;
    std::function<void()> callBack;
    engine::Ref<engine::Button> button_Goto;
    engine::Ref<engine::Button> button_Close;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override {}
    void OnClickClose();
    void OnClickGoto();

protected:
    virtual const char* OwnPath() const = 0;
};

template <const char* P>
using UICombinationActivityPopAt = ScreenAt<UICombinationActivityPop, P>;

namespace CombinationActivityPopPaths {
inline constexpr char AXing[] = "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityPopAXing";
inline constexpr char BNZ[] = "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityPopBNZ";
inline constexpr char BZP[] = "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityPopBZP";
inline constexpr char MaLiang[] = "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityPopMaLiang";
inline constexpr char T800[] = "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityPopT800";
inline constexpr char TZGZ[] = "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityPopTZGZ";
}  // namespace CombinationActivityPopPaths

class UICombinationActivityPopAXing : public UICombinationActivityPopAt<CombinationActivityPopPaths::AXing> {};
class UICombinationActivityPopBNZ : public UICombinationActivityPopAt<CombinationActivityPopPaths::BNZ> {};
class UICombinationActivityPopBZP : public UICombinationActivityPopAt<CombinationActivityPopPaths::BZP> {};
class UICombinationActivityPopMaLiang : public UICombinationActivityPopAt<CombinationActivityPopPaths::MaLiang> {};
class UICombinationActivityPopT800 : public UICombinationActivityPopAt<CombinationActivityPopPaths::T800> {};
class UICombinationActivityPopTZGZ : public UICombinationActivityPopAt<CombinationActivityPopPaths::TZGZ> {};

/// The rules of one tab, opened by the tabs' info buttons with [kind]: kind n shows block
/// n of six; any other kind shows none.
class UICombinationActivityTipsPop : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityTipsPop";
    static constexpr int Kinds = 6;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    std::array<engine::Ref<engine::UiRect>, Kinds> recTrans_Tips;
    engine::Ref<engine::Button> button_Goto;
    engine::Ref<engine::Button> button_Close;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override {}
    void OnClickClose();
};
