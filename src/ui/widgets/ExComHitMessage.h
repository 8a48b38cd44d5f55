#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"
#include "framework/ILog.h"
#include "framework/Formula.h"
#include "ui/AnimationManager.h"
#include "ui/CustomText/Text.h"

/// The toast: a short line over every screen that plays its "fly" tweens and hides itself.
/// Calls are not queued: each shows its own toast at once, and finished ones wait for reuse.
class ExComHitMessage {
public:
    using Pool = std::vector<std::shared_ptr<ExComHitMessage>>;

    static constexpr const char* AssetsName = "Prefabs/UI/Common/ExCom_HitMessage";
    /// Finished toasts, oldest first.
    static Pool poolPending;
    /// Toasts playing now.
    static Pool poolActive;

    AnimationManager::Anims flyDotw;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::UiRect> recTrans_Hit;
    engine::Ref<CustomText::Text> text_Hit;

    explicit ExComHitMessage(engine::UiRect* root);
    void FindMember();

    /// The language text of the id, formatted with the arguments when there are any.
    template <class... A>
    static void Hit(int langId, A&&... args) {
        Hit(Formula::GetLanguage(langId), std::forward<A>(args)...);
    }
    static void Hit(const std::string& text) { Show(text); }
    template <class... A>
    static void Hit(const std::string& text, A&&... args) {
        LogArgs store;
        (store.push_back(std::forward<A>(args)), ...);
        Show(ILog::Render(text, store));
    }
    /// Tells that the player lacks the item, by the item's kind.
    static void HitItemLess(int itemId);
    /// Destroys every playing and waiting toast.
    static void Clear();
    /// A new toast of the template, not parented.
    static std::shared_ptr<ExComHitMessage> CreateInstance();

private:
    static void Show(const std::string& text);
    static std::shared_ptr<ExComHitMessage> Take();
    void Finished();
};
