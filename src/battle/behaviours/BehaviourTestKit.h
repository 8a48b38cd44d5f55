#pragma once
#include <deque>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/FightTestKit.h"
#include "battle/behaviours/BehaviourElementSlots.h"
#include "battle/behaviours/SoldierActionDataManager.h"
#include "battle/skills/SkillElementSlots.h"
#include "data/roles/CharacterManager.h"
#include "data/battledata/CharacterData.h"
#include "engine/core/Loop.h"

/// A running fight whose characters run behaviour graphs written inline, with the ids
/// each character broadcast recorded against the fight's clock.
class BehaviourTest : public FightTest {
protected:
    // Exact in binary, so that clocks reach their marks on the frame they should.
    static constexpr float Dt = 0.125f;

    void SetUp() override {
        FightTest::SetUp();
        BehaviourElementSlots::Regist();
        SkillElementSlots::Regist();  // the sample skills' bullets end by their elements
    }

    /// An element of kind `type` (without its "CharacterData" ending) started by `start`,
    /// passing on `next`; `more` adds members (",\"Key\":value...").
    static std::string E(const std::string& type, int start, int next, const std::string& more = "") {
        return R"({"$type":")" + type + R"(CharacterData","StarActionMsg":)" + std::to_string(start) +
               R"(,"NextActionMsg":)" + std::to_string(next) + more + "}";
    }

    /// A character of soldier row `soldier` running the graph of `msg` (message list) and
    /// `order` (order list), started as its initialisation starts it.
    CharacterActionControl* Behave(const std::vector<std::string>& msg, const std::vector<std::string>& order = {},
                                   std::int64_t hp = 100, engine::Vector3 pos = {4, 0, 0},
                                   CampTP camp = CampTP::Enemy, int soldier = Walker) {
        const int id = ++graphId;
        auto list = [](const std::vector<std::string>& l) {
            std::string s;
            for (const auto& e : l) s += (s.empty() ? "" : ",") + e;
            return "[" + s + "]";
        };
        const std::string text = R"({"EnemyID":)" + std::to_string(id) + R"(,"ElementMsgArray":)" + list(msg) +
                                 R"(,"ElementOrderArray":)" + list(order) + "}";
        auto graph = CharacterData::FromJson(nlohmann::json::parse(text), "test");
        graph->CheckChains();  // as its loader does
        graph->FileID = id;
        CharacterManager::Instance().EnemyDataDic.item[id] = graph;
        return Run(id, hp, pos, camp, soldier);
    }
    /// A character running graph `id` of the data set, started as its initialisation starts it.
    CharacterActionControl* Run(int id, std::int64_t hp = 100, engine::Vector3 pos = {4, 0, 0},
                                CampTP camp = CampTP::Enemy, int soldier = Walker) {
        CharacterActionControl* c = Make(soldier, pos, camp, hp);
        rows.push_back(*c->characterConfig);
        rows.back().ActionID = id;
        c->characterConfig = &rows.back();
        c->AllActionEvent.Add([this, c](int e, const CharacterContrBase::EventArgs&) { heardAt.push_back({c, e, clock}); });
        c->ActionMananger->IniteData(c);
        c->ActionMananger->StartAction();
        c->BroadcastListening(CharacterEventTP::Inite);
        return c;
    }
    /// Runs the fight for `seconds`; what a frame broadcasts is heard at the frame's end.
    void Pass(double seconds) {
        for (double end = clock + seconds - 1e-9; clock < end;) {
            clock += Dt;
            engine::Loop::Step(Dt);
        }
    }
    /// How often `c` broadcast `id` so far.
    int Count(const CharacterContrBase* c, int id) const {
        int n = 0;
        for (const auto& h : heardAt) n += h.who == c && h.id == id;
        return n;
    }
    /// When `c` broadcast `id`, in order.
    std::vector<double> Times(const CharacterContrBase* c, int id) const {
        std::vector<double> t;
        for (const auto& h : heardAt)
            if (h.who == c && h.id == id) t.push_back(h.at);
        return t;
    }
    /// The ids among `ids` that `c` broadcast, in order.
    std::vector<int> Sequence(const CharacterContrBase* c, const std::vector<int>& ids) const {
        std::vector<int> out;
        for (const auto& h : heardAt)
            if (h.who == c && std::find(ids.begin(), ids.end(), h.id) != ids.end()) out.push_back(h.id);
        return out;
    }
    /// The action of the element at `index` of the message list.
    template <class T>
    static T* ActionOf(CharacterActionControl* c, std::size_t index = 0) {
        auto* runner = static_cast<SoldierActionDataManager*>(c->ActionMananger.get());
        return index < runner->ActionList.size() ? dynamic_cast<T*>(runner->ActionList[index].get()) : nullptr;
    }
    /// A hit of `damage` without attacker; returns the HP it took.
    static std::int64_t Hit(CharacterActionControl* c, std::int64_t damage) {
        const std::int64_t before = c->HP();
        c->Attacked(damage, nullptr, 0, false, false);
        return before - c->HP();
    }

    struct Heard {
        const CharacterContrBase* who;
        int id;
        double at;
    };
    std::vector<Heard> heardAt;
    double clock = 0;
    int graphId = 9000;
    std::deque<CharacterActionConfig> rows;
};
