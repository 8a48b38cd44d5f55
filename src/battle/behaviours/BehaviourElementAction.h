#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/CharacterEventTP.h"
#include "battle/behaviours/CharacterElementActionBase.h"

/// What the element kinds share on top of the frame: handlers that keep the action's
/// identity for its whole life (so removing one finds its registration, and adding it
/// again after a remove replaces it), a stop that withdraws, stops and passes on, and
/// typed reads of event arguments. Main thread only.
template <class TAction, class TData>
class BehaviourElementAction : public CharacterElementActionBase<TAction, TData> {
public:
    using Base = CharacterElementActionBase<TAction, TData>;
    using EventArgs = CharacterContrBase::EventArgs;
    using BusHandler = CharacterContrBase::EnemyActionEvent::Handler;
    using FrameHandler = engine::Delegate<void()>::Handler;
    using DelayFunc = CharacterContrBase::DelayFunc;
    using DefenseCallback = CharacterContrBase::DefenseFilters::Callback;

    /// The kind's clean-up, the base stop, then the pass-on when `IsToNext`.
    void StopAction(bool IsToNext) override {
        if (!this->data) return;  // recycled
        Withdraw();
        Base::StopAction(IsToNext);
        if (IsToNext) this->RealizationElementEnd(StopArgs());
    }

    /// The argument at `i` when it is a `T`; null when missing or of another kind.
    template <class T>
    static const T* ArgPtr(const EventArgs& args, std::size_t i) {
        return i < args.size() ? std::any_cast<T>(&args[i]) : nullptr;
    }

protected:
    /// Clean-up (and undo, for the kinds that undo) when the element is stopped.
    virtual void Withdraw() {}
    /// The arguments a stop with `IsToNext` passes on.
    virtual EventArgs StopArgs() const { return {}; }
    void OnRecovery() override { StopAction(false); }

    CharacterActionControl* Character() const { return this->mSoldierContr.get(); }

    /// A bus handler calling `method` on this action while it lives; made once into `slot`.
    const BusHandler& Bus(BusHandler& slot, void (TAction::*method)(int, const EventArgs&)) {
        if (!slot.fn) {
            auto self = Weak();
            slot = CharacterContrBase::EnemyActionEvent::Make([self, method](int id, const EventArgs& args) {
                if (auto alive = self.lock()) (static_cast<TAction&>(*alive).*method)(id, args);
            });
        }
        return slot;
    }
    /// A per-frame handler for the character's `UpdateAction`.
    const FrameHandler& Frame(FrameHandler& slot, void (TAction::*method)()) {
        if (!slot.fn) {
            auto self = Weak();
            slot = engine::Delegate<void()>::Make([self, method] {
                if (auto alive = self.lock()) (static_cast<TAction&>(*alive).*method)();
            });
        }
        return slot;
    }
    /// A callable for the character's delay table.
    const DelayFunc& Delay(DelayFunc& slot, void (TAction::*method)()) {
        if (!slot) {
            auto self = Weak();
            slot = CharacterContrBase::MakeDelayFunc([self, method] {
                if (auto alive = self.lock()) (static_cast<TAction&>(*alive).*method)();
            });
        }
        return slot;
    }
    /// A defence filter: (damage, attacker, skill id) to the damage let through.
    const DefenseCallback& Defense(DefenseCallback& slot,
                                   std::int64_t (TAction::*method)(std::int64_t, CharacterContrBase*, int)) {
        if (!slot) {
            auto self = Weak();
            slot = CharacterContrBase::DefenseFilters::Make(
                [self, method](std::int64_t damage, CharacterContrBase* attacker, int skillId) {
                    auto alive = self.lock();
                    return alive ? (static_cast<TAction&>(*alive).*method)(damage, attacker, skillId) : damage;
                });
        }
        return slot;
    }

    void Listen(int id, const BusHandler& h) {
        if (CharacterActionControl* c = Character()) c->AddListening(id, h);
    }
    void Unlisten(int id, const BusHandler& h) {
        if (CharacterActionControl* c = Character()) c->RemoveListening(id, h);
    }
    /// Registers `h` for `id` once: an earlier registration of the same handler is dropped.
    void ListenOnce(int id, const BusHandler& h) {
        Unlisten(id, h);
        Listen(id, h);
    }
    void AddFrame(const FrameHandler& h) {
        if (CharacterActionControl* c = Character()) c->UpdateAction.Add(h);
    }
    void RemoveFrame(const FrameHandler& h) {
        if (CharacterActionControl* c = Character()) c->UpdateAction.Remove(h);
    }

private:
    std::weak_ptr<CharacterActionElementInterface> Weak() { return this->weak_from_this(); }
};

/// A kind that acts once and passes on, undoing nothing: `Act` is its whole work.
template <class TAction, class TData>
class BehaviourOnceAction : public BehaviourElementAction<TAction, TData> {
protected:
    virtual void Act(CharacterActionControl& c) = 0;
    void RealizationElement() override {
        if (CharacterActionControl* c = this->Character()) Act(*c);
        this->RealizationElementEnd();
    }
};

/// A kind that changes the character at its realization and takes the change back when
/// stopped or recycled. The change is taken back only once and only when this use made
/// it, so a stop before the work (or a stop followed by recycling) undoes nothing twice.
template <class TAction, class TData>
class BehaviourUndoAction : public BehaviourElementAction<TAction, TData> {
public:
    void StartAction(CharacterActionControl* aCharacterContr, int aCurIndex, int aListType) override {
        applied = false;
        BehaviourElementAction<TAction, TData>::StartAction(aCharacterContr, aCurIndex, aListType);
    }

protected:
    virtual void Apply(CharacterActionControl& c) = 0;
    virtual void Undo(CharacterActionControl& c) = 0;
    void RealizationElement() override {
        if (CharacterActionControl* c = this->Character()) {
            Apply(*c);
            applied = true;
        }
        this->RealizationElementEnd();
    }
    void Withdraw() override {
        if (!applied) return;
        applied = false;
        if (CharacterActionControl* c = this->Character()) Undo(*c);
    }

private:
    bool applied = false;
};

/// A kind that hears one event of the character's own bus from its realization until it
/// is stopped or recycled. With `Once`, a handler left by an earlier start is replaced
/// rather than registered twice.
template <class TAction, class TData, CharacterEventTP Event, bool Once = true>
class BehaviourEventAction : public BehaviourElementAction<TAction, TData> {
public:
    using EventArgs = typename BehaviourElementAction<TAction, TData>::EventArgs;
    using BusHandler = typename BehaviourElementAction<TAction, TData>::BusHandler;
    static constexpr int EventId = static_cast<int>(Event);

protected:
    virtual void OnEvent(int id, const EventArgs& args) = 0;
    void RealizationElement() override {
        if constexpr (Once)
            this->ListenOnce(EventId, Handler());
        else
            this->Listen(EventId, Handler());
    }
    void Withdraw() override { this->Unlisten(EventId, Handler()); }
    const BusHandler& Handler() { return this->Bus(handler, &BehaviourEventAction::OnEvent); }

private:
    BusHandler handler;
};
