#pragma once
#include <array>
#include <string>

#include "screens/offers/GrowPackPager.h"
#include "ui/core/ScreenRegistration.h"

class RondixVerticalRect;

/// The resource packs, a page each with its items as a list ("Slot (i)/Scroll View").
/// Shown bare from the home page's button, or as (page, callback) by its pop-up chain.
class UIResourceGrowPack : public GrowPackPager {
public:
    static constexpr const char* Path = "Prefabs/UI/GrowPack/Canvas_ResourceGrowPack";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    std::array<engine::Ref<RondixVerticalRect>, SlotCount> loop_Rewards;

protected:
    GrowPackManager::PackList ReadList() const override;
    void BindSlot(int i, engine::UiRect* slot) override;
    void SetContent(int i, const PackPtr& pack) override;
};
