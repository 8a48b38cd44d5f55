#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/cells/ElementItemCount.h"

/// One reward of a role pack page; its page fills it.
class ElementGrowPack : public ElementItemCount {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/GrowPack/Element_GrowPack";
};

/// One reward of a chapter pack page; its page fills it.
class ElementChapterGrowPack : public ElementItemCount {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/GrowPack/Element_ChapterGrowPack";
};

/// One reward of the log-on pack; the screen fills it.
class ElementLogonPack : public ElementItemCount {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/LogonPack/Element_LogonPack";
};

/// One reward of a resource pack: icon, count, name and, for role fragments, their background.
class ElementResourcePack : public ElementItemCount {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/GrowPack/Element_ResourcePack";
    static constexpr int FragMin = 2001;
    static constexpr int FragMax = 2999;

    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::UiRect> image_FragBg;

    void FindMember() override;
    void Show(int id, int count);
};

/// Shows item `id` (not clickable) with `count` as a plain number in an icon-and-count cell.
void ShowItemCount(ElementItemCount& cell, int id, int count);

class RondixRect;
namespace NuvoFramework::Persistent {
struct GrowPack;
}

/// Fills `list` with cells of type `C`, one per reward of the pack's product while the
/// pack is active (none otherwise), each row showing its item and count.
void FillPackRewards(RondixRect* list, const NuvoFramework::Persistent::GrowPack* pack,
                     std::function<std::shared_ptr<BaseScrollElement>()> make);
template <class C>
void FillPackRewards(RondixRect* list, const NuvoFramework::Persistent::GrowPack* pack) {
    FillPackRewards(list, pack, [] { return std::make_shared<C>(); });
}
