#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class ToggleGroup;

/// A value-changed event's listeners, in the order added; each gets the new state.
class ToggleEvent {
public:
    HandlerKey AddListener(std::function<void(bool)> fn) { return handlers_.Add(std::move(fn)); }
    template <class T>
    void AddListener(T* obj, void (T::*method)(bool)) {
        handlers_.Add(obj, method);
    }
    void RemoveListener(const HandlerKey& key) { handlers_.Remove(key); }
    template <class T>
    void RemoveListener(T* obj, void (T::*method)(bool)) {
        handlers_.Remove(obj, method);
    }
    void RemoveAllListeners() { handlers_.Clear(); }
    int listenerCount() const { return static_cast<int>(handlers_.Count()); }
    void Invoke(bool on) const { handlers_.Invoke(on); }

private:
    Delegate<void(bool)> handlers_;
};

/// An on/off control. A tap flips it while it runs; in a group a tap cannot switch off the
/// toggle that is on, and turning one on turns the group's others off.
class Toggle : public Behaviour, public IPointerDown, public IPointerClick {
public:
    bool isOn() const { return isOn_; }
    /// Listeners hear only a change; in a group the others go off first, each telling its
    /// own listeners.
    void SetIsOn(bool on);
    /// The state without telling anyone, the group included (template reading).
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    ToggleEvent& onValueChanged() { return onValueChanged_; }
    /// Whether a tap flips it; code may still set it either way.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    ToggleGroup* group() const { return group_.get(); }
    /// Leaves the old group and joins `g` (null for none); joining while on turns the
    /// group's others off.
    void SetGroup(ToggleGroup* g);

    /// Takes the press itself, as a button does.
    void OnPointerDown(PointerEvent&) override {}
    /// A tap from the event system.
    void OnPointerClick(PointerEvent& e) override;

protected:
    void OnDestroy() override { SetGroup(nullptr); }

private:
    bool isOn_ = false;
    bool interactable_ = true;
    ToggleEvent onValueChanged_;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
