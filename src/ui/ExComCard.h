#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"

/// What every card widget holds while bound: the card shown and its owner's callback,
/// kept for the card's purchase. Main thread only; the owner owns the widget.
class ExComCard {
public:
    engine::Ref<engine::UiRect> recTrans;
    /// The bound `MonthlyCardConfig` id; -1 while unbound.
    int cardID = -1;
    std::function<void()> callBack;

    explicit ExComCard(engine::UiRect* root) : recTrans(root) {}
    ExComCard(const ExComCard&) = delete;
    ExComCard& operator=(const ExComCard&) = delete;
    virtual ~ExComCard() = default;

    /// Binds the card; the owner shows or hides the widget.
    virtual void SetExCom(int id, std::function<void()> cb) {
        cardID = id;
        callBack = std::move(cb);
    }
    virtual void CloseExCom() {
        cardID = -1;
        callBack = nullptr;
    }
};
