#pragma once
#include <cstdint>
#include <string>

#include "data/account/AccountManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

/// The daily free diamonds of a new-shop tab: the amount, the claim button and, while the
/// claim waits, a countdown redrawn once per second. The two tabs differ only in which of
/// the account's two claims they run.
class FreeGemBlock {
public:
    using Account = NuvoFramework::Persistent::AccountManager;
    using AccountData = NuvoFramework::Persistent::AccountLocalData;
    static constexpr int DescText = 510013;

    /// One of the account's daily claims.
    struct Claim {
        int amount = 0;
        bool (Account::*canClaim)() const = nullptr;
        void (Account::*claim)() = nullptr;
        std::int64_t AccountData::*next = nullptr;
        engine::Delegate<void()> Account::*changed = nullptr;
    };
    static Claim First();
    static Claim Second();

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Text> text_Amount;
    engine::Ref<engine::Button> button_Claim;
    engine::Ref<engine::UiRect> recTrans_TimerBg;
    engine::Ref<engine::Text> text_Timer;
    engine::Ref<engine::Text> text_Des;

    /// Binds the children of the block at `root`.
    void Bind(engine::UiRect* root);
    /// Draws and follows the claim's state until `Close`.
    void Open(const Claim& claim);
    void Close();
    void Draw();
    bool Claimable() const;
    /// The per-frame countdown.
    void Tick(float deltaTime);
    void OnClickClaim();

private:
    void ShowTimer();
    Claim claim_;
    bool open_ = false;
    float gathered_ = 0;
    engine::HandlerKey changedKey_;
};
