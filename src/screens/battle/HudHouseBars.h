#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgArgs.h"
#include "resources/RsLoadManager.h"

class CharacterContrBase;
class ExComDoubleSpeed;
class ElementSceneFriendBuff;

/// What every battle HUD shows at the same nodes under its root: the house HP bar, the
/// boss bar of the first boss on the field, the friend bonuses' icons, the settings
/// button and the speed switch. Main thread only.
class HudHouseBars {
public:
    static constexpr const char* SettingPath = "Prefabs/UI/Set/Canvas_SetIGM";

    std::int64_t m_oldHp = 0;
    engine::Ref<CharacterContrBase> m_curBoss;
    std::int64_t m_oldBossHp = 0;
    std::int64_t m_oldBossMaxHp = 0;
    std::map<int, int> friendBuffDic;

    engine::Ref<engine::Image> image_PlayerHpPro;
    engine::Ref<engine::Image> image_PlayerHpFrame;
    engine::Ref<engine::Text> text_ProCurValue;
    engine::Ref<engine::Text> text_ProMaxValue;
    engine::Ref<engine::UiRect> recTrans_BossHp;
    engine::Ref<engine::Text> text_BossName;
    engine::Ref<engine::Image> image_BossHpPro;
    engine::Ref<engine::Text> text_BossProCurValue;
    engine::Ref<engine::Text> text_BossProMaxValue;
    std::vector<std::unique_ptr<ElementSceneFriendBuff>> friendCells;
    /// Where the friend cells go; each screen has its list at its own path.
    engine::Ref<engine::UiRect> friendContent;
    engine::Ref<engine::Image> image_Setting;
    engine::Ref<engine::Button> button_Setting;
    std::unique_ptr<ExComDoubleSpeed> exCom_DoubleSpeed;

    HudHouseBars();
    virtual ~HudHouseBars();

    /// The bars, the settings button and the speed switch.
    void FindBars(engine::Transform* root);
    /// The settings button opens the in-battle settings.
    void ArmSetting();
    void OnClickSetting();
    /// The house's maximum shown and the current HP shown again on the next frame.
    void ShowHouseMax();
    void SetHp();
    void SetMaxHp(MsgArgs* args = nullptr);
    void OnEnemyBorn(MsgArgs* args);
    void OnEnemyDieForBoss(MsgArgs* args);
    void SetBossHp();
    void ForgetBoss();
    /// The cells for the battle's friend bonuses, or none when `dic` is empty.
    void ShowFriendBonuses(const std::map<int, int>& dic);

    /// This part of a screen, for binding its handlers.
    HudHouseBars* Bars() { return this; }

    /// The character a battle message carries first, or null.
    static CharacterContrBase* CharacterArg(MsgArgs* args);
    /// The whole number a battle message carries at `i`, 0 when it carries none there.
    static int IntArg(MsgArgs* args, int i);

    /// The rows keep one cell per entry under their content node, added from the cell's
    /// template and dropped from the end.
    template <class Cell, class Fill>
    static void FillCells(std::vector<std::unique_ptr<Cell>>& cells, engine::UiRect* content, std::size_t n,
                          Fill fill) {
        while (cells.size() > n) {
            if (auto* root = cells.back()->linkedTrans()) engine::Destroy(root->gameObject());
            cells.pop_back();
        }
        if (!content) return;
        for (std::size_t i = 0; i < n; ++i) {
            if (i == cells.size()) {
                engine::SceneObject* obj = RsLoadManager::Instance().Get(Cell::AssetsName);
                if (!obj) return;
                auto* rect = engine::UiRect::Ensure(obj);
                rect->SetParent(content, false);
                cells.push_back(std::make_unique<Cell>(rect));
            }
            fill(*cells[i], i);
        }
    }
};
