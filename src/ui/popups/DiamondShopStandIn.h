#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/testing/BareTemplates.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/UIClassRegistry.h"
#include "ui/core/UIManager.h"

/// Stands in for the diamond shop that a payment short of diamonds opens, and keeps the
/// shortfalls it was shown with.
class DiamondShopStandIn : public NuvoFramework::HotFix::BaseUI {
public:
    /// Where the shortfalls go; null while no test listens.
    static inline std::vector<std::int64_t>* shortfalls = nullptr;

    /// Puts the stand-in at the shop's path over a bare template; call after the screens'
    /// install, where no screen class registered the path.
    static void Install() {
        UIClassRegistry::Add<DiamondShopStandIn>("", "DiamondShopStandIn");
        StandInTemplate(ExComDiamondBtn::BuyDiamondPath);
        UIManager::Instance().RegistFunctionCallFun(ExComDiamondBtn::BuyDiamondPath, "DiamondShopStandIn");
    }
    static int RegistSystem(const std::string&) { return 1; }
    void OnAwake() override {}
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override {
        if (const auto* missing = NuvoFramework::UI::Base::ShowArg<std::int64_t>(args, 0); shortfalls && missing)
            shortfalls->push_back(*missing);
    }
};
