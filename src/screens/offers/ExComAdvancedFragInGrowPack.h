#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"
#include "ui/widgets/ExComAdvancedFrag.h"
#include "ui/widgets/ExComParts.h"

/// The holder of the shop's choose-able fragment widget ("ExCom_AdvancedFrag") on a pack
/// pager's last page: it runs its change callback whenever the widget reports back with
/// no product or with a grow-pack product.
class ExComAdvancedFragInGrowPack {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/GrowPack/ExCom_AdvancedFragInGrowPack";

    engine::Ref<engine::UiRect> recTrans;
    std::unique_ptr<ExComAdvancedFrag> exCom_AdvancedFrag;

    explicit ExComAdvancedFragInGrowPack(engine::UiRect* root)
        : recTrans(root), exCom_AdvancedFrag(ExComParts::Wrap<ExComAdvancedFrag>(root, "ExCom_AdvancedFrag")) {}
    static std::unique_ptr<ExComAdvancedFragInGrowPack> CreateInstance() {
        return ExComParts::Create<ExComAdvancedFragInGrowPack>();
    }
    void SetExCom(std::function<void()> changed) {
        if (!exCom_AdvancedFrag) return;
        exCom_AdvancedFrag->SetExCom([changed](IapManager::ProductPtr product) {
            if ((!product || product->IsGrowPack()) && changed) changed();
        });
    }
    void HideAll() {
        if (exCom_AdvancedFrag) exCom_AdvancedFrag->HideAll();
    }
    void CloseExCom() {
        if (exCom_AdvancedFrag) exCom_AdvancedFrag->CloseExCom();
    }
};
