#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/widgets/ExComItemIcon.h"

/// An item icon that does not open the item info, with its count below: the ground of
/// the activity screens' small reward slots.
class ExComItemCountSlot {
public:
    explicit ExComItemCountSlot(engine::UiRect* root);
    virtual ~ExComItemCountSlot() = default;
    ExComItemCountSlot(const ExComItemCountSlot&) = delete;
    ExComItemCountSlot& operator=(const ExComItemCountSlot&) = delete;

    engine::Ref<engine::UiRect> recTrans;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::Text> text_Num;

protected:
    void Draw(int itemId, const std::string& count);
};

/// A reward slot of a gift-pack row: the count in the large-number form.
class ExComPackageItemsReward : public ExComItemCountSlot {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/CombinationActivity/ExCom_PackageItemsReward";
    using ExComItemCountSlot::ExComItemCountSlot;
    static std::unique_ptr<ExComPackageItemsReward> CreateInstance();

    /// `callBack` (may be empty) runs once, at `CloseExCom`.
    void SetExCom(int itemId, int count, std::function<void()> callBack = nullptr);
    void CloseExCom();

private:
    std::function<void()> _callBack;
};

/// A paid reward of a by-day pass row: the count in plain digits.
class ExComPackRewardVipByDay : public ExComItemCountSlot {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/CombinationActivity/ExCom_PackRewardVipByDay";
    using ExComItemCountSlot::ExComItemCountSlot;
    static std::unique_ptr<ExComPackRewardVipByDay> CreateInstance();

    /// The callback is not kept.
    void SetExCom(int itemId, int count, std::function<void()> callBack = nullptr);
    void CloseExCom() {}
};
