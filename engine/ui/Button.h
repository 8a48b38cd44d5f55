#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

/// A click event's listeners, in the order added.
class ButtonClickedEvent {
public:
    HandlerKey AddListener(std::function<void()> fn) { return handlers_.Add(std::move(fn)); }
    template <class T>
    void AddListener(T* obj, void (T::*method)()) {
        handlers_.Add(obj, method);
    }
    void RemoveListener(const HandlerKey& key) { handlers_.Remove(key); }
    template <class T>
    void RemoveListener(T* obj, void (T::*method)()) {
        handlers_.Remove(obj, method);
    }
    void RemoveAllListeners() { handlers_.Clear(); }
    int listenerCount() const { return static_cast<int>(handlers_.Count()); }
    void Invoke() const { handlers_.Invoke(); }

private:
    Delegate<void()> handlers_;
};

/// A control that raises `onClick` when tapped while enabled and interactable.
class Button : public Behaviour, public IPointerDown, public IPointerClick {
public:
    ButtonClickedEvent& onClick() { return onClick_; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    /// The graphic that shows the button's state (null for none).
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }
    /// Whether a tap reaches the listeners now.
    bool IsInteractable() const { return interactable_ && IsRunning(); }
    /// A tap: the listeners run when the button is interactable; answers whether they did.
    bool Press();
    /// Takes the press itself, so that a press or drag receiver above it (a paging row)
    /// does not keep the tap from it.
    void OnPointerDown(PointerEvent&) override {}
    /// A pointer click from the event system: a press that reached the listeners is recorded.
    void OnPointerClick(PointerEvent& e) override;

private:
    ButtonClickedEvent onClick_;
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
};

}  // namespace engine
