/*
 * Counts an offer down in whole seconds: OnShow starts the tick, which has ShowLeft work out the
 * rest from EndTime until none is left or the pop-up closes.
 */
#include "screens/offers/TimedOfferPopup.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"

using namespace NuvoFramework::UI::Base;

void TimedOfferPopup::OnShow(const ShowArgs&) {
    curTime = 0;
    ShowLeft();
    if (leftTime > 0) tick_.Start([this] { Tick(); });
    else tick_.Stop();
}

void TimedOfferPopup::ShowLeft() {
    leftTime = std::max<std::int64_t>(EndTime() - TimeTools::GetTimeStamp(), 0);
    SetButtonsEnabled(leftTime > 0);
    if (text_Time)
        text_Time->SetText(Formula::StrRed(std::to_string(leftTime) + Formula::GetLanguage(SecondsText), leftTime <= 0));
}

void TimedOfferPopup::Tick() {
    curTime += engine::Time::deltaTime();
    if (curTime < 1) return;
    // Keeps the surplus: 1.02 s leaves 0.02 for the next second, so the updates don't drift.
    curTime -= 1;
    ShowLeft();
    if (leftTime <= 0) tick_.Stop();
}

void TimedOfferPopup::OnClose() {
    tick_.Stop();
    AdOrDiamondPopup::OnClose();
}
