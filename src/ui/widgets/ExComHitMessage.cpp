/*
 * Shows short toast messages from a reusable pool. `Show` takes an idle toast or creates one,
 * lists it as active and restarts its fly animation; when that ends, `Finished` hides it and
 * returns it to the idle list. `HitItemLess` picks the wording for an item the player lacks and
 * sends it as a toast. Both lists are static and shared by all callers, and are emptied by `Clear`
 * and by an engine reset.
 */
#include "ui/widgets/ExComHitMessage.h"

#include <algorithm>

#include "config/DropItemConfig.h"
#include "config/ItemConfig.h"
#include "config/ItemIds.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/Log.h"
#include "resources/RsLoadManager.h"
#include "ui/core/EngineHelper.h"
#include "ui/core/UIManager.h"

// A toast in use sits in one list at a time: `Show` puts it in `poolActive`, `Finished` moves it
// to `poolPending`. The lists own the toasts, so clearing them lets the wrappers go.
ExComHitMessage::Pool ExComHitMessage::poolPending;
ExComHitMessage::Pool ExComHitMessage::poolActive;

namespace {

constexpr const char* kFlyId = "fly";

// A reset drops the scene under the toasts, so the lists go with it.
void EnsureResetHook() {
    // The static initialiser runs once, so calling this from every `Show` adds a single hook.
    static const bool hooked = [] {
        engine::AddResetHook([] {
            ExComHitMessage::poolPending.clear();
            ExComHitMessage::poolActive.clear();
        });
        return true;
    }();
    (void)hooked;
}

// `name` is a language text id, turned into words by `Formula::GetLanguage`.
struct ItemLessName {
    int type = 0;
    int name = 0;
};

// Items are described by their own table, drop groups by theirs.
bool FindItem(int itemId, ItemLessName& out) {
    // An id equal to `MaxItemId` still belongs to the item table; the next one up is looked up as
    // a drop group.
    if (itemId <= ItemIds::MaxItemId) {
        const ItemConfig* row = ItemConfig::GetConfigByID(itemId);
        if (!row) return false;
        out = {row->Type, row->Name};
        return true;
    }
    const DropItemConfig* row = DropItemConfig::GetConfigByID(itemId);
    if (!row) return false;
    out = {row->Type, row->Name};
    return true;
}

}  // namespace

ExComHitMessage::ExComHitMessage(engine::UiRect* root) : recTrans(root) {
    FindMember();
    flyDotw = AnimationManager::GetAllAnim(root ? root->gameObject() : nullptr);
}

void ExComHitMessage::FindMember() {
    if (!recTrans) return;
    engine::Transform* hit = EngineHelper::FindTheChildNode(recTrans.get(), "_Hit");
    recTrans_Hit = hit ? engine::UiRect::Ensure(hit->gameObject()) : nullptr;
    text_Hit = EngineHelper::GetTheChildNodeComponetScripts<CustomText::Text>(recTrans.get(), "_Hit/Text_Hit");
}

std::shared_ptr<ExComHitMessage> ExComHitMessage::CreateInstance() {
    engine::SceneObject* instance = RsLoadManager::Instance().Get(AssetsName);
    if (!instance) return nullptr;
    return std::make_shared<ExComHitMessage>(engine::UiRect::Ensure(instance));
}

std::shared_ptr<ExComHitMessage> ExComHitMessage::Take() {
    // A toast whose object went with its scene cannot be reused.
    while (!poolPending.empty()) {
        std::shared_ptr<ExComHitMessage> first = poolPending.front();
        poolPending.erase(poolPending.begin());
        if (first->recTrans) return first;
    }
    std::shared_ptr<ExComHitMessage> made = CreateInstance();
    if (!made) return nullptr;
    // Only a new toast is given a parent here; a reused one stays where it was.
    if (UIManager::HasInstance())
        if (engine::Transform* global = UIManager::Instance().TransGlobal.get())
            made->recTrans->SetParent(global, false);
    return made;
}

void ExComHitMessage::Show(const std::string& text) {
    EnsureResetHook();
    std::shared_ptr<ExComHitMessage> toast = Take();
    if (!toast) {
        Log::Error(std::string("ExComHitMessage: no toast from ") + AssetsName + ": " + text, LogColor::red);
        return;
    }
    // Listed before the animation starts, because `Finished` ignores a toast it cannot find in
    // `poolActive`.
    poolActive.push_back(toast);
    toast->recTrans->gameObject()->SetActive(true);
    if (toast->text_Hit) toast->text_Hit->SetText(text);
    // The weak pointer keeps the animation from owning the toast: once the lists have let go of
    // it, the callback does nothing.
    AnimationManager::Restart(toast->flyDotw, kFlyId, [weak = std::weak_ptr(toast)] {
        if (auto played = weak.lock()) played->Finished();
    });
}

void ExComHitMessage::Finished() {
    auto at = std::find_if(poolActive.begin(), poolActive.end(), [this](const auto& p) { return p.get() == this; });
    // Cleared while it played: it is gone already.
    if (at == poolActive.end()) return;
    // This copy keeps the toast alive while its entries move between the lists.
    std::shared_ptr<ExComHitMessage> self = *at;
    if (recTrans) recTrans->gameObject()->SetActive(false);
    poolPending.push_back(self);
    poolActive.erase(at);
}

void ExComHitMessage::HitItemLess(int itemId) {
    ItemLessName item;
    if (!FindItem(itemId, item)) return;
    const std::string name = Formula::GetLanguage(item.name);
    // Role fragments are recognised by type, before the ids are compared, and text 123 is added to
    // their name.
    if (item.type == static_cast<int>(ItemConfig::Kind::RoleFrag)) {
        Hit(127, name + Formula::GetLanguage(123));
        return;
    }
    // The text id depends on the item: coins and diamonds use 160, stamina and bricks 127, wood
    // 402, and other ids, drop groups included, 126.
    switch (itemId) {
        case ItemIds::Coin:
        case ItemIds::Diamond: Hit(160, name); break;
        case ItemIds::Stamina:
        case ItemIds::Brick: Hit(127, name); break;
        case ItemIds::Wood: Hit(402, name); break;
        default: Hit(126, name); break;
    }
}

void ExComHitMessage::Clear() {
    // Toasts still playing are destroyed too, not just the idle ones. A toast whose object has
    // already gone is simply dropped from its list.
    for (Pool* pool : {&poolActive, &poolPending}) {
        for (const auto& toast : *pool)
            if (toast->recTrans) engine::Destroy(toast->recTrans->gameObject());
        pool->clear();
    }
}
