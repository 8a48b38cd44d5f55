#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

/// What the home page's feature and group buttons share: the root of their template and
/// its button, the red dot, and the click listener and subscriptions a button holds from
/// `SetExCom` to `CloseExCom` (or its destruction). Main thread only.
class ExComDockButton {
public:
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_self;
    /// Shown or hidden as a whole; null on buttons without one.
    engine::Ref<engine::UiRect> redDot;

    ExComDockButton(const ExComDockButton&) = delete;
    ExComDockButton& operator=(const ExComDockButton&) = delete;

    /// Removes the click listener and every subscription.
    void CloseExCom();

protected:
    /// `redDotPath` empty: the button has no red dot.
    ExComDockButton(engine::UiRect* root, const std::string& redDotPath);
    ~ExComDockButton();

    /// A tap reports `DotClickBtn(alias, assetsName, root's name, arg())`, then runs `action`.
    void ListenClick(std::string alias, std::string assetsName, std::function<std::string()> arg,
                     std::function<void()> action);
    /// `fn` runs on the bus message `id` (its payload ignored).
    void ListenMsg(int id, std::function<void()> fn);
    /// `fn` runs on each raise of `event`, its arguments passed on.
    template <class... A>
    void Listen(engine::Delegate<void(A...)>& event, std::type_identity_t<std::function<void(A...)>> fn) {
        auto connection = std::make_shared<typename engine::Delegate<void(A...)>::Connection>(event.Connect(std::move(fn)));
        drops_.push_back([connection] { connection->Disconnect(); });
    }
    /// `fn` runs every frame from the driver's update handler.
    void ListenFrame(std::function<void()> fn);
    /// `fn` runs when the language changes.
    void ListenLanguage(std::function<void()> fn);

    void ShowRed(bool on);
    void SetText(const engine::Ref<engine::Text>& text, const std::string& value);

private:
    std::vector<std::function<void()>> drops_;
};
