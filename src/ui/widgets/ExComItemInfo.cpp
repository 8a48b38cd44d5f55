/*
 * Shows the name, icon and description of an item or drop group in one shared panel. ShowItemInfo
 * builds the panel on first use and hands over to Refresh, which collects the texts through
 * FillItem or FillDrop, fits the icon, and has Place position and show the panel. Hiding keeps the
 * panel for the next call, while DestroyItemInfo or an engine reset drops it. All of this works on
 * the static s_instance.
 */
#include "ui/widgets/ExComItemInfo.h"

#include <fmt/format.h>

#include "config/DropItemConfig.h"
#include "config/ItemConfig.h"
#include "config/RuneConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "data/items/ItemManager.h"
#include "ui/widgets/ExComParts.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/core/UIManager.h"

// Owns the one panel; null until the first ShowItemInfo and again after DestroyItemInfo or a
// reset.
std::unique_ptr<ExComItemInfo> ExComItemInfo::s_instance;

namespace {

constexpr int RuneType = 2;

// A reset drops the scene under the panel, so the panel goes with it.
void EnsureResetHook() {
    // The initialiser of a function-local static runs once, so repeated ShowItemInfo calls add a
    // single hook.
    static const bool hooked = [] {
        engine::AddResetHook([] { ExComItemInfo::s_instance.reset(); });
        return true;
    }();
    (void)hooked;
}

// The quality number follows the name directly: 符文 with quality 2 gives 符文2.
std::string RuneName(const RuneConfig& rune) { return Formula::GetLanguage(rune.Name) + std::to_string(rune.Quality); }

// Puts a comma before each name but the first; an empty list gives an empty string.
std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) out += (i ? "," : "") + names[i];
    return out;
}

// Asks HasInstance first, so Instance is not called when there is no manager; callers must handle
// null.
engine::Transform* GlobalRoot() {
    return UIManager::HasInstance() ? UIManager::Instance().TransGlobal.get() : nullptr;
}

}  // namespace

// FindMember has to run first, because OnInite hooks the button that it finds.
ExComItemInfo::ExComItemInfo(engine::UiRect* root) : recTrans(root) {
    FindMember();
    OnInite();
}

std::unique_ptr<ExComItemInfo> ExComItemInfo::CreateInstance() {
    return ExComParts::Create<ExComItemInfo>();
}

void ExComItemInfo::FindMember() {
    engine::UiRect* root = recTrans.get();
    if (!root) return;
    button_Close = EngineHelper::GetTheChildNodeComponetScripts<engine::Button>(root, "Button_Close");
    text_Name = EngineHelper::GetTheChildNodeComponetScripts<CustomText::Text>(root, "Image_Bg/Text_Name");
    image_Icon = EngineHelper::GetTheChildNodeComponetScripts<engine::Image>(root, "Image_Bg/Image_Icon");
    text_Desc = EngineHelper::GetTheChildNodeComponetScripts<CustomText::Text>(root, "Image_Bg/Text_Desc");
    recTrans_Icon_Arrow = ExComParts::ChildRect(root, "_Icon_Arrow");
}

void ExComItemInfo::OnInite() {
    if (button_Close) button_Close->onClick().AddListener(this, &ExComItemInfo::OnClickExit);
}

void ExComItemInfo::ShowItemInfo(int id, engine::Vector3 worldPosition) {
    EnsureResetHook();
    // The second test catches a panel whose scene object is gone while the wrapper remains; a new
    // one is then built.
    if (!s_instance || !s_instance->recTrans) {
        s_instance = CreateInstance();
        if (!s_instance) {
            Log::Error(std::string("ExComItemInfo: no panel from ") + AssetsName, LogColor::red);
            return;
        }
        // Without a global root the panel stays unparented but is still filled and shown.
        if (engine::Transform* global = GlobalRoot()) s_instance->recTrans->SetParent(global, false);
        s_instance->recTrans->gameObject()->SetActive(false);
        // The authored width must be read before the first Refresh, because FitIcon resizes the
        // icon and from then on relies on originWidth.
        if (s_instance->image_Icon)
            s_instance->originWidth = engine::UiRect::Ensure(s_instance->image_Icon->gameObject())->rect().width;
    }
    s_instance->Refresh(id, worldPosition);
}

void ExComItemInfo::HideItemInfo() {
    if (s_instance && s_instance->recTrans) s_instance->recTrans->gameObject()->SetActive(false);
}

void ExComItemInfo::DestroyItemInfo() {
    if (!s_instance) return;
    // The scene object goes first, while the wrapper still holds the reference to it.
    if (s_instance->recTrans) engine::Destroy(s_instance->recTrans->gameObject());
    s_instance.reset();
}

// The order matters: the fill step sets the sprite that FitIcon measures, and Place activates the
// panel last, once its content is ready. Both texts start empty, so an id without a row clears
// what the previous item showed.
void ExComItemInfo::Refresh(int id, engine::Vector3 worldPosition) {
    std::string name, desc;
    if (id < ItemManager::CutDropID)
        FillItem(id, name, desc);
    else
        FillDrop(id, name, desc);
    FitIcon();
    if (text_Name) text_Name->SetText(name);
    if (text_Desc) text_Desc->SetText(desc);
    Place(worldPosition);
}

void ExComItemInfo::FillItem(int id, std::string& name, std::string& desc) {
    const ItemConfig* row = ItemConfig::GetConfigByID(id);
    if (!row) return;
    ItemManager& items = ItemManager::Instance();
    switch (row->Type) {
        case 0:
            items.SetItemIcon(*row, image_Icon.get());
            name = Formula::GetLanguage(row->Name);
            desc = Formula::GetLanguage(row->Desc);
            break;
        case RuneType: {
            items.SetItemIcon(*row, image_Icon.get());
            const RuneConfig* rune = RuneConfig::GetConfigByID(row->Arg1);
            // With no rune row the icon is already set, but name and description stay empty.
            if (!rune) break;
            name = RuneName(*rune);
            // A ratio list too short for the rune's type reads as no bonus.
            std::size_t at = static_cast<std::size_t>(rune->Type - 1);
            // Type counts from 1 and the list from 0: type 3 reads index 2, and a ratio of 0.25
            // becomes "+25.00%". A type below 1 is rejected before the index, which would have
            // wrapped to a huge value, is used.
            float ratio = rune->Type >= 1 && at < rune->AddAttrRatio.size() ? rune->AddAttrRatio[at] : 0.0f;
            desc = Formula::GetLanguage(rune->TypeName) + "+" + fmt::format("{:.2f}", ratio * 100) + "%";
            break;
        }
        case 1:
        case 5:
            if (image_Icon) image_Icon->SetOverrideSprite(items.GetItemIconSpirte(id));
            name = Formula::GetLanguage(row->Name);
            desc = Formula::GetLanguage(row->Desc);
            break;
        default: break;
    }
}

// The description is the group's own text followed directly by its contents, so any separator,
// such as the colon in "内含:", has to come from the language text.
void ExComItemInfo::FillDrop(int id, std::string& name, std::string& desc) {
    const DropItemConfig* row = DropItemConfig::GetConfigByID(id);
    if (!row) return;
    if (image_Icon) image_Icon->SetOverrideSprite(SpriteAtlasHelper::Instance().GetSprite(row->Icon));
    name = Formula::GetLanguage(row->Name);
    std::vector<std::string> names;
    GetDropItemNames(*row, names);
    desc = Formula::GetLanguage(row->Desc) + JoinNames(names);
}

// Walks the contents in order and appends to the shared list, replacing a nested group by its
// items where it stands. With 100;50002;4001, the items of 50002 land between the other two. Ids
// without a row are skipped, and an item reached twice is listed twice.
void ExComItemInfo::GetDropItemNames(const DropItemConfig& row, std::vector<std::string>& names) {
    for (int id : row.Content1) {
        if (id >= ItemManager::CutDropID) {
            const DropItemConfig* nested = DropItemConfig::GetConfigByID(id);
            // A group that lists itself would never end.
            if (nested && nested != &row) GetDropItemNames(*nested, names);
            continue;
        }
        const ItemConfig* item = ItemConfig::GetConfigByID(id);
        if (!item) continue;
        const RuneConfig* rune = item->Type == RuneType ? RuneConfig::GetConfigByID(item->Arg1) : nullptr;
        // A rune item goes by its rune's name and quality; if the rune row is missing, the item's
        // own name is used.
        names.push_back(rune ? RuneName(*rune) : Formula::GetLanguage(item->Name));
    }
}

// Every icon shows at the authored width with its own aspect.
void ExComItemInfo::FitIcon() {
    if (!image_Icon) return;
    image_Icon->SetNativeSize();
    engine::UiRect* icon = engine::UiRect::Ensure(image_Icon->gameObject());
    engine::Vector2 size = icon->sizeOffset();
    // A native size of 60 by 40 with originWidth 120 gives 40 * 120 / 60 = 80, so the icon becomes
    // 120 by 80. A zero width would divide by zero, so the height is then kept as it is.
    float height = size.x != 0 ? size.y * originWidth / size.x : size.y;
    icon->SetSizeOffset({originWidth, height});
}

// The panel opens away from the screen centre, its corner and arrow at the icon.
void ExComItemInfo::Place(engine::Vector3 worldPosition) {
    if (!recTrans) return;
    engine::Transform* global = GlobalRoot();
    // Without a global root the world origin serves as the centre.
    engine::Vector3 centre = global ? global->position() : engine::Vector3{};
    // Right of and below the centre gives {1, 0}, the bottom right corner. An icon exactly at the
    // centre gets the same corner, as both comparisons are strict.
    engine::Vector2 corner{worldPosition.x < centre.x ? 0.0f : 1.0f, worldPosition.y > centre.y ? 1.0f : 0.0f};
    recTrans->SetAnchorMin(corner);
    recTrans->SetAnchorMax(corner);
    recTrans->SetPivot(corner);
    if (recTrans_Icon_Arrow) {
        recTrans_Icon_Arrow->SetAnchorMin(corner);
        recTrans_Icon_Arrow->SetAnchorMax(corner);
        engine::Vector3 scale = recTrans_Icon_Arrow->localScale();
        // Only y is replaced, by 1 for a top corner and -1 for a bottom one, which turns the arrow
        // over; the authored x and z scales are kept.
        recTrans_Icon_Arrow->SetLocalScale({scale.x, corner.y == 1.0f ? 1.0f : -1.0f, scale.z});
    }
    // Set after the anchors and pivot, because the position places the pivot: the chosen corner
    // thus lands on the icon.
    recTrans->SetPosition(worldPosition);
    recTrans->gameObject()->SetActive(true);
}
