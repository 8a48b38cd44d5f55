/*
 * Sets up the tables, role models and helpers that the preview tests share, on top of the hub
 * fixture. SetUp takes the header rows and the tail of row 1 from the sample file, puts six new
 * heads in front of that tail and loads the result, so columns the tests do not vary keep their
 * sample content. Open shows the pop-up through its public entry point, and the remaining helpers
 * read the screen or the battle manager without changing either. TearDown leaves whatever battle a
 * test ended with.
 */
#pragma once
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "battle/characters/PlayerContr.h"
#include "battle/modes/preview/SkillPreviewBattlePlayerMgr.h"
#include "battle/modes/preview/SkillPreviewGameMgr.h"
#include "config/CharacterSkillEvolutionConfig.h"
#include "config/CharacterSkillPreviewConfig.h"
#include "config/CombinationActivityConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/SkillBaseConfig.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/assets/RenderTexture.h"
#include "engine/core/Camera.h"
#include "engine/core/Time.h"
#include "engine/testing/SampleData.h"
#include "screens/instances/InstanceHubTest.h"
#include "screens/instances/preview/UICharacterSkillPreview.h"

/// The pop-up over the sample battle scene. Role 1005 evolves (levels 1, 5 and 9 stand for
/// skills 2005, 2006 and 2007) and has four preview rows; role 1001 does not and has two.
class SkillPreviewTest : public InstanceHubTest {
protected:
    void SetUp() override {
        SetUpHub({});
        CharacterSkillEvolutionConfig::SetString("h\nh\nh\n1,1005,1,0,2005,1,0,0,0,104,0\n"
                                                 "2,1005,5,1,2006,10,0,10,5,104,5\n"
                                                 "3,1005,9,2,2007,20,2007,20,10,104,10\n");
        CharacterSkillEvolutionConfig::SetValue();
        // Row 1 of the sample table with its head changed: id, role, seat, the seat's
        // evolution level, pivot, delays and the frozen pose's time.
        const std::string head = SampleRow(rest_);
        // Reads rest_, so SampleRow has to run first. Each call writes exactly 15 columns; the
        // last pairs the seat with its level, so role 1005 at level 5 ends in "0|5" and role 1001
        // at level 1 in "2|1".
        auto row = [this](int id, int role, int level, const char* anchor, const char* scale, float aniDelay) {
            std::ostringstream s;
            const int site = role == 1005 ? 0 : 2;
            s << id << ',' << role << ',' << anchor << ',' << scale << ',' << site << ',' << Launch << ',' << Reset
              << ',' << aniDelay << ",1,-6;6,SceneMain/Stage/Stage1,0|1005;2|1001,0|30;2|20,0|3;2|2," << site << '|'
              << level << rest_ << "\n";
            return s.str();
        };
        // Row 15 repeats level 9 of row 14, and row 16 is a second row for role 1001. Both are
        // surplus, which lets a test check that the scan stops in time.
        CharacterSkillPreviewConfig::SetString(head + row(11, 1005, 1, "10;-100", "2;3", 0.3f) +
                                               row(12, 1001, 1, "20;-120", "1;1", 0.4f) +
                                               row(13, 1005, 5, "30;-130", "1;1", 0.7f) +
                                               row(14, 1005, 9, "40;-140", "1;1", 0.7f) +
                                               row(15, 1005, 9, "50;-150", "1;1", 0.7f) +
                                               row(16, 1001, 1, "60;-160", "1;1", 0.7f));
        CharacterSkillPreviewConfig::SetValue();
        // The "skill" clip lasts 2 seconds, so the pose times 0.3, 0.4 and 0.7 all fall inside it.
        for (const char* role : {"Role1005ui", "Role1001ui"})
            engine::AssetTestHooks::Add(std::string("Prefabs/Role/") + role, engine::Template::FromJson(role, R"({
              "name": "Model", "children": [{"name": "Ani", "components": [{"type": "UiSkeletonPlayer", "skeleton":
              {"animations": [{"name": "idle", "duration": 1}, {"name": "skill", "duration": 2}]}}]}]})"));
    }
    void TearDown() override {
        // A test may finish with a battle still installed, so it is left before the base fixture
        // is torn down.
        SGameManager::Instance().Exit();
        InstanceHubTest::TearDown();
    }
    /// The three header rows of the sample table; `rest` gets row 1 after its 15th column.
    static std::string SampleRow(std::string& rest) {
        std::ifstream file(engine::testing::SampleDataDir() + "/csv/CharacterSkillPreviewConfig.csv");
        std::string head, line;
        for (int i = 0; i < 3 && std::getline(file, line); ++i) head += line + "\n";
        std::getline(file, line);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t at = 0;
        // After the loop `at` is just past the 15th comma. The tail is cut one character earlier
        // and so begins with that comma, which joins it to a head that ends without one. The
        // sample row needs at least 15 commas.
        for (int i = 0; i < 15; ++i) at = line.find(',', at) + 1;
        rest = line.substr(at - 1);
        return head;
    }
    // Null when no screen is registered under the path or it has another type.
    static UICharacterSkillPreview* Open(int role) {
        UICharacterSkillPreview::Show(role);
        return dynamic_cast<UICharacterSkillPreview*>(UIManager::Instance().GetUIByName(UICharacterSkillPreview::Path));
    }
    static bool PreviewRuns() {
        return SGameManager::Instance().isInite &&
               SGameManager::Instance().CurGameMsg == &SkillPreviewGameMgr::Instance();
    }
    static std::vector<int> Keys(const UICharacterSkillPreview& ui) {
        std::vector<int> keys;
        for (const auto& [skill, row] : ui.configDic) keys.push_back(skill);
        return keys;
    }
    static engine::SkeletonPlayer* Pose(const UICharacterSkillPreview& ui) {
        engine::Transform* pivot = ui.recTrans_CharPivot.get();
        return pivot && pivot->childCount() > 0
                   ? pivot->GetChild(0)->gameObject()->GetComponentInChildren<engine::SkeletonPlayer>(true)
                   : nullptr;
    }
    // Seconds from install to cast and from cast to the next install: one cycle takes 1.5 s.
    static constexpr float Launch = 0.5f;
    static constexpr float Reset = 1.0f;
    std::string rest_;
};
