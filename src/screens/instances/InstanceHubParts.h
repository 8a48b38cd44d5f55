#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/GameDriverTick.h"
#include "ui/AnimationManager.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixRect.h"
#include "ui/listview/RondixTemplateSource.h"

/// What the instance hubs share beside their paged row. Main thread only.
namespace InstanceHubParts {

/// The top currency bar, which the hubs hide while they show.
constexpr const char* HudPath = "Prefabs/UI/Common/Canvas_Hud";

/// The instance screens' pop-up kind: parallel, masked, at full frame rate; `Fix` keeps
/// it open when screens are closed without force.
void SetPopUpType(NuvoFramework::HotFix::BaseUI& ui, UIFlag flag = UIFlag::Normal);

/// Shows the top currency bar and closes the hub at `hubPath`, kept loaded, animated.
void Leave(const std::string& hubPath);

/// The line-up area's sliding panel of spare roles ("_Role" with "Button_Switch" and
/// "Button_OfflineReturn", its tweens "openRoleArray" and "closeRoleArray").
struct RolePanel {
    engine::Ref<engine::UiRect> role;
    engine::Ref<engine::Button> button_Switch;
    engine::Ref<engine::Button> button_OfflineReturn;
    AnimationManager::Anims m_roleAnis;
    bool m_isOpenRoleArray = false;

    /// Binds the nodes under the hub's animated root; false when one is missing.
    bool Bind(engine::Transform* root);
    /// Gathers the tweens; after the template is built.
    void Awake();
    /// Marks the panel open or closed and plays its slide when asked; the hub refreshes
    /// the list and clears the selection.
    void Open(bool isOpen, bool playAnimation);
    /// Back at anchored position (0, 0), as at every show.
    void Reset();
};

/// The head of pane `n` of a hub's paged row ("_Contents/_Content (n)"): the level's
/// name, its background and the cover over a locked level.
struct StagePane {
    engine::Ref<engine::UiRect> root;
    engine::Ref<engine::Text> text_Stage_Name;
    engine::Ref<engine::Image> image_Stage_Bg;
    engine::Ref<engine::UiRect> stage_Lock;

    /// Binds pane `n` under the hub's animated root; false when a node is missing.
    bool Bind(engine::Transform* hubRoot, int n);
    /// Names the level and shows its background, grey and covered while it is locked.
    void ShowHead(const std::string& name, engine::Sprite* background, bool unlocked);
};

/// The entry at `index` of a hub's list; null outside it.
template <class List>
auto EntryAt(List& list, int index) -> decltype(&list[0]) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

/// Makes `list` create `Cell`s filled through `refresh`; a list without its template
/// source is left alone. What `refresh` holds outlives the list's cells (a screen or a
/// row and their own lists).
template <class Cell>
void SetCellFactory(RondixRect* list, std::function<void(int, Cell&)> refresh) {
    if (!list || !list->templateSource) return;
    list->templateSource->ExecuteTypeScript = [refresh = std::move(refresh)] {
        auto cell = std::make_shared<Cell>();
        cell->onRefresh = refresh;
        return cell;
    };
}

/// Empties `list` and fills `count` rows from the first.
inline void Refill(RondixRect* list, int count) {
    if (!list) return;
    list->ClearCells();
    list->totalCount = count;
    list->RefillCells(0);
}

/// Calls its redraw once a second of frame time has gathered, from `Start` to `Stop`.
class SecondTicker {
public:
    /// s gathered since the last redraw.
    float curTime = 0;
    void Start(std::function<void()> redraw);
    void Stop() { tick_.Stop(); }

private:
    std::function<void()> redraw_;
    GameDriverTick tick_;
};

}  // namespace InstanceHubParts
