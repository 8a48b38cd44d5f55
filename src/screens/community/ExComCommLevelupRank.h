#pragma once
#include <functional>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"

/// A rank line of the community level-up, kept as a widget over its root; it only holds
/// what it was given, and nothing shows it.
class ExComCommLevelupRank {
public:
    engine::Ref<engine::UiRect> recTrans;
    /// The id given by `SetExCom`; -1 when none.
    int id = -1;
    /// Kept from `SetExCom`, never run here.
    std::function<void()> callBack;

    explicit ExComCommLevelupRank(engine::UiRect* root) : recTrans(root) {}

    void SetExCom(int aID, std::function<void()> aCallBack) {
        id = aID;
        callBack = std::move(aCallBack);
    }
    void CloseExCom() {
        callBack = nullptr;
        id = -1;
    }
};
