#include "battle/buffs/BuffElementSlots.h"

#include "battle/SGameManager.h"
#include "data/battledata/BuffData.h"

void BuffElementSlots::Regist() {
    BuffData::IsEditorPreview = [] { return SGameManager::Instance().IsEditor; };
}
