#pragma once
#include <functional>
#include <memory>

#include "data/progression/DropBlock.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "platform/DOT_ClaimWay.h"
#include "screens/shop/ChoukaCardFace.h"
#include "ui/AnimationManager.h"

/// One face-down card of the older card-draw pool: a tap pays for it (diamonds for the
/// first of a visit, an advert or diamonds later, nothing in the tutorial), draws it and
/// turns it face up. The pool screen owns the cards its template contains.
class ExComRecruitFrag : public ChoukaCardFace {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Recruit/ExCom_RecruitFrag";
    /// (card index, the drawn block).
    using Callback = std::function<void(int, const DropBlock&)>;

    explicit ExComRecruitFrag(engine::UiRect* trans);
    ExComRecruitFrag(const ExComRecruitFrag&) = delete;
    ExComRecruitFrag& operator=(const ExComRecruitFrag&) = delete;
    ~ExComRecruitFrag();
    static std::unique_ptr<ExComRecruitFrag> CreateInstance();

    void SetExCom(int index, int poolId, Callback callBack);
    void CloseExCom();
    void OnClick();
    /// The draw after an advert or a diamond payment.
    void VideoDraw(DOT_ClaimWay way);

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::UiRect> recTrans_red;
    engine::Ref<engine::UiRect> recTrans_Vfx;
    AnimationManager::Anims anims;

    int index = -1;
    int poolId = -1;
    DropBlock block;
    /// The first tutorial: its two cards are fixed and credited together by the second.
    bool isGuide = false;
    /// The second tutorial: one fixed free card.
    bool isGuide2 = false;

private:
    void GuideDraw();
    void PaidDraw();
    void Reveal();
    void Run();
    void SetClickable(bool on);

    Callback callBack;
    std::int64_t revealDelay = 0;
};
