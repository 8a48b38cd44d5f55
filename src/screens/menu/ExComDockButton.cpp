/*
 * Holds the click listener and subscriptions of a dock button and undoes them together. Each
 * Listen call registers a handler and stores in drops_ a closure that removes exactly that
 * handler; CloseExCom runs these closures, and the destructor calls it as well. A missing button,
 * dot or text is skipped.
 */
#include "screens/menu/ExComDockButton.h"

#include <memory>

#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/MsgManager.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComParts.h"

ExComDockButton::ExComDockButton(engine::UiRect* root, const std::string& redDotPath) : recTrans(root) {
    if (!root) return;
    button_self = root->gameObject()->GetComponent<engine::Button>();
    if (!redDotPath.empty()) redDot = ExComParts::ChildRect(root, redDotPath);
}

// The handlers capture the button by raw pointer, so none may stay registered after it is gone.
ExComDockButton::~ExComDockButton() { CloseExCom(); }

void ExComDockButton::CloseExCom() {
    // Dropped in reverse, so a handler added last is gone first.
    for (auto it = drops_.rbegin(); it != drops_.rend(); ++it) (*it)();
    // Emptying the list makes a second close, such as the destructor's after an explicit one, do
    // nothing.
    drops_.clear();
}

void ExComDockButton::ListenClick(std::string alias, std::string assetsName, std::function<std::string()> arg,
                                  std::function<void()> action) {
    if (!button_self) return;
    const engine::HandlerKey key = button_self->onClick().AddListener(
        [this, alias = std::move(alias), assetsName = std::move(assetsName), arg = std::move(arg),
         action = std::move(action)] {
            // The object's name is read at the tap, so a rename after registration is reported.
            const std::string name = recTrans ? recTrans->gameObject()->name() : "";
            SDKHelper::Instance().DotClickBtn(alias, assetsName, name, arg ? arg() : "");
            if (action) action();
        });
    drops_.push_back([button = button_self, key] {
        if (button) button->onClick().RemoveListener(key);
    });
}

void ExComDockButton::ListenMsg(int id, std::function<void()> fn) {
    // Kept in a variable so that UnRegister receives the same handler that Register got.
    const MsgManager::Handler handler = MsgManager::MsgDelegate::Make([fn = std::move(fn)](MsgArgs*) { fn(); });
    MsgManager::Instance().Register(id, handler);
    drops_.push_back([id, handler] {
        // At shutdown the manager may be gone before the button.
        if (MsgManager::HasInstance()) MsgManager::Instance().UnRegister(id, handler);
    });
}

void ExComDockButton::ListenFrame(std::function<void()> fn) { Listen(GameDriver::Instance()->UpdateEventHandler, std::move(fn)); }

void ExComDockButton::ListenLanguage(std::function<void()> fn) { Listen(Formula::LanguageChanged(), std::move(fn)); }

void ExComDockButton::ShowRed(bool on) { ExComParts::Show(redDot, on); }

void ExComDockButton::SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
