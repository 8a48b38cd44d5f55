/*
 * Drives a character's HP bar with its HP and shield rows. The constructor binds the rows, and
 * ShowHP and ShowDefense turn a current and a maximum value into a fill and decide which rows are
 * active. Both pass isShow to the root, so a row may be switched on while the bar as a whole stays
 * hidden. Recycle resets the bar before the pool gets it back.
 */
#include "battle/widgets/ExComSceneHP.h"

#include "battle/widgets/BattleWidgetPool.h"
#include "battle/SGameManager.h"
#include "engine/core/SceneObject.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"

namespace {

void SetActive(const engine::Ref<engine::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

void SetFill(const engine::Ref<engine::Image>& image, float fill) {
    if (image) image->SetFillAmount(fill);
}

engine::Ref<engine::Image> ImageAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return engine::Ref<engine::Image>(t ? t->gameObject()->GetComponent<engine::Image>() : nullptr);
}

}  // namespace

ExComSceneHP::ExComSceneHP(engine::Transform* root) : recTrans(root) {
    recTrans_Defense = root->Find("_Defense");
    image_DefensePro = ImageAt(root, "_Defense/Image_DefensePro");
    recTrans_HP = root->Find("_HP");
    image_HPPro = ImageAt(root, "_HP/Image_HPPro");
    SetActive(recTrans_Defense, false);
    SetActive(recTrans_HP, false);
    SetFill(image_DefensePro, 1);
    SetFill(image_HPPro, 1);
}

std::shared_ptr<ExComSceneHP> ExComSceneHP::CreateInstance() {
    engine::SceneObject* go = RsLoadManager::Instance().Get(AssetsName);
    return go ? std::make_shared<ExComSceneHP>(go->transform()) : nullptr;
}

ExComSceneHP* ExComSceneHP::GetExComHPByPool(engine::Transform* anchor) {
    return BattleWidgetPool<ExComSceneHP>::Take(anchor, SGameManager::Instance().HUDUIRoot.get(), true);
}

void ExComSceneHP::RecyclePool() { BattleWidgetPool<ExComSceneHP>::RecyclePool(); }

void ExComSceneHP::SetRootVisible(bool on) { SetActive(recTrans, on); }

void ExComSceneHP::ShowHP(std::int64_t curHP, std::int64_t maxHP) {
    // 30 of 40 HP fills the row to 0.75. With 0 of 0 the other branch runs, so nothing is divided
    // by zero.
    if (curHP < maxHP) {
        SetFill(image_HPPro, static_cast<float>(curHP) / static_cast<float>(maxHP));
        SetRootVisible(isShow);
        SetActive(recTrans_HP, true);
    } else {
        SetActive(recTrans_HP, false);
    }
}

void ExComSceneHP::ShowDefense(std::int64_t curDefense, std::int64_t maxDefense) {
    // With a maximum of 50, a shield of 0 or 50 hides the row and one of 20 fills it to 0.4. The
    // HP row is left as it was when this returns.
    if (curDefense < 1 || curDefense >= maxDefense) {
        SetActive(recTrans_Defense, false);
        return;
    }
    SetFill(image_DefensePro, static_cast<float>(curDefense) / static_cast<float>(maxDefense));
    SetRootVisible(isShow);
    SetActive(recTrans_Defense, true);
    SetActive(recTrans_HP, true);
    // Replaces the fill of an earlier ShowHP, so the order of the two calls decides what the HP
    // row shows.
    SetFill(image_HPPro, 1);
}

void ExComSceneHP::SetShowActive(bool isActive) {
    isShow = isActive;
    if (!isActive) SetRootVisible(false);
}

void ExComSceneHP::Recycle() {
    SetRootVisible(false);
    // Full fills keep the last owner's values from showing on the bar's next use.
    SetFill(image_DefensePro, 1);
    SetFill(image_HPPro, 1);
    BattleWidgetPool<ExComSceneHP>::Recycle(this);
}

void ExComSceneHP::CloseExCom() { SetRootVisible(false); }

void ExComSceneHP::Destroy() {
    if (!recTrans) return;
    recTrans->gameObject()->SetActive(false);
    RsLoadManagerSystem::Destroy(recTrans.get());
}
