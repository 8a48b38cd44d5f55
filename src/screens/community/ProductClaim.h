#pragma once
#include <any>
#include <functional>
#include <memory>

#include "config/PoolTaskType.h"
#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "platform/AD_Placement.h"
#include "platform/DotID.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/widgets/ExObj/ExObjComBtn01.h"

/// The claim area of a production building's screen: the single claim button, the
/// advert and the diamond button that double it, found under the screen's content node
/// ("ExObj_ComBtn01", "ExCom_VideoBtn01", "ExCom_DiamondBtn"). A claim of an empty store
/// is refused, before the advert runs or the diamonds are taken. Lives as long as its screen.
class ProductClaim {
public:
    /// What the building pays out and how the claim is reported.
    struct Payout {
        int item;
        DotID dot;
        PoolTaskType task;
    };
    /// The host's claim of the store, told the claim way (`DOT_ClaimWay`).
    using Claim = std::function<void(int way)>;

    std::unique_ptr<ExObjComBtn01> claimBtn;
    std::unique_ptr<ExComVideoBtn01> exCom_VideoBtn01;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn;

    /// `stored` reads the store; the buttons act only while it holds something.
    ProductClaim(engine::Transform* content, std::function<int()> stored);
    ProductClaim(const ProductClaim&) = delete;
    ProductClaim& operator=(const ProductClaim&) = delete;
    ~ProductClaim();

    /// Arms the advert button at `placement` and the diamond button at the advert's
    /// diamond price; a success calls `doubled` with its way. The buttons then follow the store.
    void Arm(AD_Placement placement, Claim single, Claim doubled);
    void Disarm();
    /// The three buttons follow whether the store holds something.
    void Refresh();

    /// Pays out the store, once for `way` 1, twice over for 2 (advert) and 3 (diamonds):
    /// credits the payout's item with the obtained-items pop-up, runs `emptied` (which
    /// empties the store and redraws), then sends the statistics event with `way` and
    /// the pool task. False, paying nothing, while the store is empty.
    bool ClaimStore(const Payout& payout, int way, const std::function<void()>& emptied);

private:
    bool HasContent() const { return stored_ && stored_() > 0; }
    std::function<int()> stored_;
    Claim single_;
    engine::HandlerKey claimKey_{};
};
