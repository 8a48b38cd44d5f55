#pragma once
#include <functional>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "config/ItemIds.h"
#include "data/CommonData.h"
#include "data/items/ItemManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Formula.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"
#include "ui/widgets/ExObj/ExObjMoneyBtn.h"

/// The level-up section of a building screen, the same on every levelled building: the
/// level, the experience bar and text, and the money button that pays one press of wood.
/// `Manager` is the building's manager. Bound to the screen's content node (children
/// "LC_500200/Level", "Progress" with "Progress/ProgressDetail", the top-level label
/// (`maxLabel`, "LC_500201" unless named) and
/// "ExObj_MoneyBtn"); the bar is the fill of the "Progress" image, of `barMax` units.
/// Lives as long as its screen.
template <class Manager>
class BuildLevelupSection {
public:
    /// The screen's refresh after a press, told whether the press raised the building.
    using Refresh = std::function<void(bool leveled)>;

    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::Image> image_Progress;
    engine::Ref<engine::Text> text_ProgressDetail;
    engine::Ref<engine::UiRect> recTrans_MaxLabel;
    std::optional<ExObjMoneyBtn> moneyBtn;
    float barValue = 0;
    float barMax = 0;

    explicit BuildLevelupSection(engine::Transform* content, const std::string& maxLabel = "LC_500201") {
        text_Level = ExComParts::Child<engine::Text>(content, "LC_500200/Level");
        image_Progress = ExComParts::Child<engine::Image>(content, "Progress");
        text_ProgressDetail = ExComParts::Child<engine::Text>(content, "Progress/ProgressDetail");
        recTrans_MaxLabel = ExComParts::ChildRect(content, maxLabel);
        if (engine::UiRect* btn = ExComParts::ChildRect(content, "ExObj_MoneyBtn")) moneyBtn.emplace(btn);
    }

    /// Fills the section from the building's state.
    void RefreshSection() {
        Manager& m = Manager::Instance();
        const int exp = Exp();
        const bool canLevelup = m.CanLevelup();
        const auto* row = m.GetCurrentBuildCFG();
        if (text_Level) text_Level->SetText(std::to_string(m.Level()));
        const int shownMax = canLevelup && row ? row->MaxExp : exp;
        SetDetail(std::to_string(exp), shownMax);
        const auto [lower, upper] = m.GetLevelupExp();
        SetBar(static_cast<float>(exp - lower), static_cast<float>(upper - lower));
        ExComParts::Show(recTrans_MaxLabel, !canLevelup);
        ExComParts::Show(text_ProgressDetail, canLevelup);
        if (!moneyBtn) return;
        ExComParts::Show(moneyBtn->recTrans, canLevelup);
        if (!canLevelup || !row) return;
        if (moneyBtn->text_Desc) moneyBtn->text_Desc->SetText(Formula::FormatNumber(row->Cost));
        const bool payable = ItemManager::Instance().Wood() >= row->Cost && m.GetNextBuildCFG() != nullptr;
        if (moneyBtn->button_self) moneyBtn->button_self->SetInteractable(payable);
        ExComParts::Show(moneyBtn->recTrans_red, payable);
    }

    /// One press of the money button. The bar rolls to its target over
    /// `CommonData.ProEndTime` with the button locked, then `refresh` runs.
    void OnClickToLevelup(Refresh refresh) {
        Manager& m = Manager::Instance();
        if (!m.CanLevelup()) return;
        const auto* row = m.GetCurrentBuildCFG();
        if (!row) return;
        const int cost = row->Cost;
        if (ItemManager::Instance().Wood() < cost) {
            ExComHitMessage::HitItemLess(ItemIds::Wood);
            return;
        }
        const bool leveled = m.GetMoreExp();
        const auto [lower, upper] = m.GetLevelupExp();
        const int exp = Exp();
        // Just risen: the new range is still empty, so the old bar fills up first.
        const float target = exp == lower ? barMax : static_cast<float>(exp - lower);
        SetInteractable(false);
        auto step = [this, target, exp, upper = upper](float v) {
            SetBar(v, barMax);
            SetDetail(fmt::format("{}", v - target + static_cast<float>(exp)), upper);
        };
        auto done = [this, leveled, refresh = std::move(refresh)] {
            SetInteractable(true);
            if (refresh) refresh(leveled);
        };
        if (image_Progress) {
            engine::Tweens::To<float>(image_Progress.get(), [this] { return barValue; }, step, target,
                                      CommonData::Current().ProEndTime)
                ->OnComplete(done);
        } else {
            step(target);
            done();
        }
        SDKHelper::Instance().Dot(DotID::OpenSpaceUpgrade, ItemIds::Wood, cost, false, {Manager::ID, m.Level(), exp});
    }

private:
    static int Exp() {
        const auto* data = Manager::Instance().LocalData();
        return data ? data->Exp : 0;
    }
    void SetBar(float value, float max) {
        barMax = max;
        barValue = std::clamp(value, 0.0f, std::max(max, 0.0f));
        if (image_Progress) image_Progress->SetFillAmount(max > 0 ? barValue / max : 0);
    }
    void SetDetail(const std::string& shown, int max) {
        if (text_ProgressDetail) text_ProgressDetail->SetText(fmt::format("{0}/{1}", shown, max));
    }
    void SetInteractable(bool on) {
        if (moneyBtn && moneyBtn->button_self) moneyBtn->button_self->SetInteractable(on);
    }};
