/*
 * Draws the live display of a role's equipment skill on its button. Binding shows one child of the
 * state root, picked by the skill's type, and sets the idle face; each later redraw branches on
 * the same type and reads its numbers fresh from the skill, so no display keeps a value of its
 * own. A CONSTANT skill's redraw also depends on the button's touch fields, because a hold fills
 * its bar. The local setters skip widgets that are null, so the rest still draws.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "data/battledata/EquipmentAction.h"
#include "engine/core/Time.h"
#include "engine/math/FloatMath.h"
#include "engine/math/NumberText.h"
#include "screens/battle/ExComSkillCore.h"
#include "ui/widgets/ExComParts.h"
#include "ui/SpriteAtlasHelper.h"

namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Whole(float v) { return engine::FloatMath::RoundToInt(v); }

/// The share of the periodic refill run so far; 0 while the skill has no period.
float RefillShare(const EquipmentAction& action) {
    // Testing for a positive period avoids a division by zero; 1 s run of 4 s gives 0.25.
    const float period = action.GetAttribute("UpdateNSeconsEquipmentS_ConfigTime");
    return period > 0 ? action.GetAttribute("UpdateNSeconsEquipmentS_CurTime") / period : 0;
}

// The tolerance is relative, with a floor of about 9.5e-7 that decides for magnitudes below
// roughly 0.95.
bool Approximately(float a, float b) {
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * 1.1920929e-7f);
}

/// A single's default text: 7 significant digits, no trailing zeros.
std::string SingleText(float v) {
    if (!std::isfinite(v)) return engine::NumberText::General(v);
    // Widened to double, 0.15f * 2 is about 0.3000000119; seven digits cut it to 0.3, which then
    // prints without the tail.
    const std::string digits = fmt::format("{:.7g}", v);
    // Starting from v means a failed parse keeps the unrounded value.
    double rounded = v;
    std::from_chars(digits.data(), digits.data() + digits.size(), rounded);
    return engine::NumberText::General(rounded);
}

/// The sprite a config key names, or none when the key is absent.
engine::Sprite* ConfigSprite(const EquipmentAction& action, const char* key) {
    auto it = action.m_curConfig.find(key);
    return it == action.m_curConfig.end() ? nullptr : SpriteAtlasHelper::Instance().GetSprite(it->second);
}

// A null sprite removes an earlier override, so the image's own sprite shows again.
void SetOverride(const engine::Ref<engine::Image>& image, engine::Sprite* sprite) {
    if (image) image->SetOverrideSprite(sprite);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value, engine::Color color) {
    if (!text) return;
    text->SetText(value);
    text->SetColor(color);
}

void SetFill(const engine::Ref<engine::Image>& image, float fill) {
    if (image) image->SetFillAmount(fill);
}

}  // namespace

void ExComSkillCore::SetColorLuminance(engine::Image* image, engine::Color color, float factor) {
    if (image) image->SetColor({color.r * factor, color.g * factor, color.b * factor, 1});
}

void ExComSkillCore::SetEquipmentActionStates() {
    const EquipmentAction* equip = Equip();
    ExComParts::Show(recTrans_EquipmentActionStates, equip != nullptr);
    if (!equip || !recTrans_EquipmentActionStates) return;
    engine::Transform* root = recTrans_EquipmentActionStates.get();
    // Child order is type order: type 3 shows child 2, and a type outside 1 to 5 hides all five.
    for (int i = 0; i < root->childCount() && i < 5; ++i) root->GetChild(i)->gameObject()->SetActive(equip->m_type == i + 1);
    // Done for every type, and with a full bar even though an idle CONSTANT skill's first redraw
    // empties it.
    SetConstantFace(false, 1);
}

void ExComSkillCore::SetConstantFace(bool onFull, float fill) {
    SetConstantIndicators(onFull);
    SetFill(image_State1Pro, fill);
}

// Green stands for running and red for stopped; at luminance 0.25 the dimmed one keeps a quarter
// of its colour.
void ExComSkillCore::SetConstantIndicators(bool onFull) {
    SetColorLuminance(image_State1Icon1.get(), kGreen, onFull ? 1 : luminance);
    SetColorLuminance(image_State1Icon2.get(), kRed, onFull ? luminance : 1);
}

void ExComSkillCore::UpdateEquipmentActionStates() {
    const EquipmentAction* equip = Equip();
    if (!equip) return;
    switch (equip->m_type) {
        case EquipmentAction::CONSTANT: UpdateConstant(*equip); break;
        case EquipmentAction::CHARGING: UpdateCharging(*equip); break;
        case EquipmentAction::CRITICALHIT: UpdateCriticalHit(*equip); break;
        case EquipmentAction::ACCUMULATEPOWER: UpdateAccumulatePower(*equip); break;
        case EquipmentAction::CALLSOLDIER: UpdateCallSoldier(*equip); break;
        default: break;
    }
}

void ExComSkillCore::UpdateConstant(const EquipmentAction& action) {
    if (!m_isTouchBegin) {
        SetConstantFace(action.m_isStart, action.m_isStart ? 1 : 0);
        return;
    }
    // Both times are real seconds, so a paused or sped-up battle does not change how long a hold
    // takes; 1 s of 2 fills half the bar.
    const float held = engine::Time::realtimeSinceStartup() - m_touchBeginTime;
    SetFill(image_State1Pro, m_touchThreshold > 0 ? held / m_touchThreshold : 1);
    // A hold of exactly the threshold is still short. Until it is passed, the indicators keep what
    // the last untouched frame drew.
    if (held <= m_touchThreshold) return;
    // Past the threshold the indicators show what the release will do.
    SetConstantIndicators(!action.m_isStart);
}

// Counts are rounded before they are compared, so 0.51 energy already counts as one charge and
// lights the select frame.
void ExComSkillCore::UpdateCharging(const EquipmentAction& action) {
    const int n = Whole(action.GetAttribute("energyNum"));
    const int m = Whole(action.GetAttribute("energyMaxNum"));
    const std::string charges = fmt::format("{}/{}", n, m);
    for (const auto* text : {&text_State2_1, &text_State2_2})
        if (*text) (*text)->SetText(charges);
    ExComParts::Show(text_State2_1, n < m);
    ExComParts::Show(text_State2_2, n >= m);
    // The cooldown image runs backwards here: a quarter of the refill done leaves 0.75 covered,
    // and full charges leave nothing covered.
    SetFill(image_Pro, n < m ? std::min(1.0f, 1 - RefillShare(action)) : 0);
    ExComParts::Show(image_Select, n > 0);
}

void ExComSkillCore::UpdateCriticalHit(const EquipmentAction& action) {
    const float p = action.GetAttribute("criticalPosibility");
    const float pmax = action.GetAttribute("criticalPosibilityMax");
    // Red marks a certain hit, not a chance at its maximum: 0.5 of at most 0.5 reads a white 50%
    // beside a full bar.
    SetText(text_State3_1, fmt::format("{}%", Whole(p * 100)), p >= 1 ? kRed : kWhite);
    SetFill(image_State3Icon1, Approximately(p, pmax) ? 1 : std::min(1.0f, RefillShare(action)));
    SetOverride(image_State3Icon2, ConfigSprite(action, "icon"));
}

void ExComSkillCore::UpdateAccumulatePower(const EquipmentAction& action) {
    const float e = action.GetAttribute("energyNum");
    const float b1 = action.GetAttribute("curUIValue1");
    const float b2 = action.GetAttribute("curUIValue2");
    // Full turns the three texts red and pins the bar at 1, whatever the refill timer says.
    const bool full = e >= action.GetAttribute("energyMax");
    SetText(text_State4_1, engine::NumberText::Fixed(e, 2), full ? kRed : kWhite);
    SetText(text_State4_4, fmt::format("+{}%", Whole(b1 * e * 100)), full ? kRed : kGreen);
    SetText(text_State4_6, "+" + engine::NumberText::Fixed(b2 * e, 1), full ? kRed : kGreen);
    SetFill(image_State4Icon1, full ? 1 : std::min(1.0f, RefillShare(action)));
    SetOverride(image_State4Icon2, ConfigSprite(action, "icon1"));
    SetOverride(image_State4Icon3, ConfigSprite(action, "icon2"));
}

void ExComSkillCore::UpdateCallSoldier(const EquipmentAction& action) {
    const int level = Whole(action.GetAttribute("callSoldierLevel"));
    const int maxLevel = Whole(action.GetAttribute("callSoldierMaxLevel"));
    const float b1 = action.GetAttribute("curUIValue1");
    const float b2 = action.GetAttribute("curUIValue2");
    const bool full = level >= maxLevel;
    SetText(text_State5_1, fmt::format("{}/{}", level, maxLevel), full ? kRed : kWhite);
    // The bonuses use the rounded level, so they agree with the level shown: level 2.5 counts as
    // 2, and 0.05 per level reads +10%.
    SetText(text_State5_4, fmt::format("+{}%", Whole(b1 * static_cast<float>(level) * 100)), full ? kRed : kGreen);
    SetText(text_State5_6, "+" + SingleText(b2 * static_cast<float>(level)), full ? kRed : kGreen);
    SetFill(image_State5Icon1, full ? 1 : std::min(1.0f, RefillShare(action)));
    SetOverride(image_State5Icon2, ConfigSprite(action, "icon1"));
    SetOverride(image_State5Icon3, ConfigSprite(action, "icon2"));
}
