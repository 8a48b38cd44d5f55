#pragma once
#include <array>
#include <memory>
#include <string>

#include "screens/offers/ExComAdvancedFragInGrowPack.h"
#include "screens/offers/ExComCharacterGrowPack.h"
#include "screens/offers/GrowPackPager.h"
#include "ui/core/ScreenRegistration.h"

/// The role packs, a page each, and after them the shop's choose-able fragment offer
/// while it is open. Shown bare from the home page's button, or as (page, callback) by
/// the home page's pop-up chain.
class UIGrowPack : public GrowPackPager {
public:
    static constexpr const char* Path = "Prefabs/UI/GrowPack/Canvas_GrowPack";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    std::array<std::unique_ptr<ExComCharacterGrowPack>, SlotCount> characterPacks;
    std::array<std::unique_ptr<ExComAdvancedFragInGrowPack>, SlotCount> fragPages;

    void OnClose() override;

protected:
    GrowPackManager::PackList ReadList() const override;
    bool HasExtraPage() const override;
    void BindSlot(int i, engine::UiRect* slot) override;
    void SetContent(int i, const PackPtr& pack) override;
    void HideSlotExtras() override;
};
