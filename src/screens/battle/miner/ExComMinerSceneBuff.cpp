/*
 * Binds one buff offer's template nodes to a widget, fills them from the buff's config row, and
 * forwards the toggle's switch-on to the stored callback with the buff's id. The constructor
 * subscribes to the toggle and the destructor unsubscribes, so the listener does not outlive the
 * widget. Nodes absent from the template stay null and are skipped at use.
 */
#include "screens/battle/miner/ExComMinerSceneBuff.h"

#include <utility>

#include "config/MinerBuffConfig.h"
#include "framework/Formula.h"
#include "resources/RsLoadManager.h"
#include "ui/widgets/ExComParts.h"
#include "ui/widgets/RankVfx.h"
#include "ui/SpriteAtlasHelper.h"

ExComMinerSceneBuff::ExComMinerSceneBuff(engine::UiRect* root) : recTrans(root) {
    toggle = root ? root->gameObject()->GetComponent<engine::Toggle>() : nullptr;
    img_Icon = ExComParts::Child<engine::Image>(root, "Img_BGFrame/Img_Icon");
    text_Des = ExComParts::Child<engine::Text>(root, "Img_BGFrame/Text_Des");
    select = ExComParts::ChildRect(root, "Img_BGFrame/_Select");
    if (toggle) toggle->onValueChanged().AddListener(this, &ExComMinerSceneBuff::OnClickToggle);
}

ExComMinerSceneBuff::~ExComMinerSceneBuff() {
    if (toggle) toggle->onValueChanged().RemoveListener(this, &ExComMinerSceneBuff::OnClickToggle);
}

std::unique_ptr<ExComMinerSceneBuff> ExComMinerSceneBuff::CreateInstance() {
    engine::SceneObject* obj = RsLoadManager::Instance().Get(AssetsName);
    auto* rect = obj ? dynamic_cast<engine::UiRect*>(obj->transform()) : nullptr;
    return rect ? std::make_unique<ExComMinerSceneBuff>(rect) : nullptr;
}

void ExComMinerSceneBuff::SetExCom(int buffId, CallBack aCallback, bool isOn) {
    // Callback and id are stored before the toggle is set: if setting it raises the change event,
    // OnClickToggle already reports the new buff and not the previous one.
    callback = std::move(aCallback);
    id = buffId;
    if (toggle) toggle->SetIsOn(isOn);
    const MinerBuffConfig* row = MinerBuffConfig::GetConfigByID(buffId);
    if (!row) return;
    if (img_Icon) {
        img_Icon->SetSprite(SpriteAtlasHelper::Instance().GetSprite(row->Icon));
        RankVfx::Tint(img_Icon.get(), row->Color);
    }
    if (text_Des) text_Des->SetText(Formula::GetLanguage(row->Des));
}

void ExComMinerSceneBuff::OnClickToggle(bool isOn) {
    if (isOn && callback) callback(id);
}
