/*
 * Makes a fixed number of soldiers in random batches, spread over a grid so that they do not pile
 * up. RealizationElement lays the cells, makes the first batch and hooks CreateUpdate for the
 * rest; CreateBatch counts soldiers in curCreateNum and sets the wait for the next batch. The end
 * can be reached from several places, so they all go through Finish, which acts once per use.
 */
#include "battle/skills/CreateCallSoldierSkillData.h"

#include <cmath>

#include <fmt/format.h>

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "framework/Log.h"

std::shared_ptr<BattleSkillActionInterface> CreateCallSoldierSkillData::GetAction() {
    return CreateCallSoldierSkillAction::GetAction(this);
}

void CreateCallSoldierSkillData::SetDataLevel(const BattleElementData& master) {
    const auto& m = static_cast<const CreateCallSoldierSkillData&>(master);
    // Unlike the wave summon, the total grows with the level: CreateSum is passed for writing,
    // with the master's value as its base.
    SoldierSummon::SetLevel(*this, m, *this, &CreateSum, SumUpRota, m.CreateSum);
}

void CreateCallSoldierSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    finished = false;
    plan = SoldierSummon::Prepare(*bullet, *data, data->equipValue);
    curTime = 0;
    curCreateNum = 0;
    // The cells must be laid before the first batch, which draws its positions from them.
    LayCells();
    const int first = engine::Random::Range(data->CreateOneMin, data->CreateOneMax);
    CreateBatch(first);
    if (first < data->CreateSum) {
        if (!finished) {
            Detach();
            bullet->UpdateAction.Add(this, &CreateCallSoldierSkillAction::CreateUpdate);
        }
    } else {
        // With a sum of 5, a first batch of 5 is complete and ends here. A batch of 6 is cut short
        // in CreateBatch, which may have finished already; this call then does nothing.
        Finish();
    }
    if (!data->IsCreateEndNent) Finish();
}

void CreateCallSoldierSkillAction::LayCells() {
    m_sunmmonedRect = data->CreateRect;
    m_SoldierBirPosList.clear();
    const float w = m_sunmmonedRect.width, h = m_sunmmonedRect.height;
    const int parts = data->CreateSum + 2;
    // An empty rectangle leaves no cells, and NextBirthPos then falls back to the corner.
    if (!(w > 0 && h > 0) || parts <= 0) return;
    // Both sides share one cell size, (w + h) / (sum + 2).
    m_SoldierBirWidth = (w + h) / static_cast<float>(parts);
    m_SoldierBirHeight = m_SoldierBirWidth;
    // Counted in double, so a huge rectangle is caught by the limit below before anything is cast
    // to int.
    const double columns = std::ceil(w / m_SoldierBirWidth), rows = std::ceil(h / m_SoldierBirHeight);
    if (columns * rows > static_cast<double>(CreateCallSoldierSkillData::MaxCells)) {
        Log::Error(fmt::format(fmt::runtime(CreateCallSoldierSkillData::TooManyCellsError), columns * rows),
                   LogColor::red);
        return;
    }
    m_SoldierBirPosList.reserve(static_cast<std::size_t>(columns * rows));
    for (int col = 0; col < static_cast<int>(columns); ++col)
        for (int row = 0; row < static_cast<int>(rows); ++row)
            m_SoldierBirPosList.push_back({m_sunmmonedRect.xMin() + m_SoldierBirWidth * static_cast<float>(col),
                                           m_sunmmonedRect.yMin() + m_SoldierBirHeight * static_cast<float>(row), 0});
}

engine::Vector3 CreateCallSoldierSkillAction::NextBirthPos() {
    if (m_SoldierBirPosList.empty()) return {m_sunmmonedRect.xMin(), m_sunmmonedRect.yMin(), 0};
    const int i = engine::Random::Range(0, static_cast<int>(m_SoldierBirPosList.size()));
    const engine::Vector3 corner = m_SoldierBirPosList[static_cast<std::size_t>(i)];
    // A used cell is taken out, so two soldiers share one only after the cells have run out and
    // the corner serves them all.
    m_SoldierBirPosList.erase(m_SoldierBirPosList.begin() + i);
    // Only 0.8 of the cell is used: at size 2 the shift stays below or at 1.6, which keeps a gap
    // to the next cell.
    return corner + engine::Vector3{engine::Random::Range(0.0f, 0.8f * m_SoldierBirWidth),
                                    engine::Random::Range(0.0f, 0.8f * m_SoldierBirHeight), 0};
}

void CreateCallSoldierSkillAction::CreateBatch(int n) {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    CharacterContrBase* caster = bullet->FromCharacter.get();
    for (int i = 0; i < n; ++i) {
        // With a sum of 5 and batches of 3 and 2, the counter stands at 5 and the use is still
        // open; the next batch counts 6 at its first soldier and stops there.
        if (++curCreateNum > data->CreateSum) {
            if (data->IsCreateEndNent) {
                Detach();
                Finish();
            }
            return;
        }
        const engine::Vector3 pos = NextBirthPos();
        engine::Transform* parent = nullptr;
        if (data->CreateInFrom) {
            // A soldier without a parent is skipped, yet it has been counted and its cell is
            // spent.
            if (!caster) continue;
            parent = caster->transform();
            if (!data->ParentPth.empty()) parent = parent->Find(data->ParentPth);
            if (!parent) continue;
        }
        SoldierSummon::Make(*data, plan, caster, parent, pos);
    }
    SoldierSummon::Announce(data->SoldierID);
    curTime = data->CreateSpceTime * engine::Random::Range(0.8f, 1.1f);
}

void CreateCallSoldierSkillAction::CreateUpdate() {
    if (curTime <= 0) return;
    curTime -= engine::Time::deltaTime();
    if (curTime > 0) return;
    curTime = 0;
    // The integer Range leaves out its upper bound, as the index draw in NextBirthPos relies on;
    // the + 1 lets a batch reach CreateOneMax.
    CreateBatch(engine::Random::Range(data->CreateOneMin, data->CreateOneMax + 1));
}

void CreateCallSoldierSkillAction::Finish() {
    // The flag is set before StopAction, so a call made during the stop returns here.
    if (std::exchange(finished, true)) return;
    StopAction(true);
}

void CreateCallSoldierSkillAction::Detach() {
    if (BattleSkillBulletControl* bullet = Bullet())
        bullet->UpdateAction.Remove(this, &CreateCallSoldierSkillAction::CreateUpdate);
}

void CreateCallSoldierSkillAction::OnStop(bool) {
    curTime = 0;
    curCreateNum = 0;
    // Kept in the element data and cleared with each stop, so a bonus does not carry over into the
    // next use.
    data->equipValue = 0;
    m_SoldierBirPosList.clear();
    Detach();
}
