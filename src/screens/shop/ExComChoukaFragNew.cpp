/*
 * Turns one recruit result face up and reports when that is done. SetExCom fills either the role
 * half or the item half and hands over to Reveal, which plays the animation or skips it; both ways
 * end in Finish, which acts once per showing. A new role then opens its introduction screen, while
 * other results run the callback. showCount ties each delayed callback to the showing that started
 * it.
 */
#include "screens/shop/ExComChoukaFragNew.h"

#include "config/ItemConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/PlayerQualityConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/items/IconSprites.h"
#include "data/items/ItemManager.h"
#include "framework/Formula.h"
#include "screens/shop/UINewRoleUnlock.h"
#include "ui/widgets/ExComParts.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/popups/UIHud.h"

using ExComParts::Child;

namespace {

std::string QualityColor(int quality) {
    // A quality without a row gives an empty string.
    const PlayerQualityConfig* row = PlayerQualityConfig::GetConfigByID(quality);
    return row ? row->Color1 : std::string();
}

}  // namespace

ExComChoukaFragNew::ExComChoukaFragNew(engine::UiRect* trans) : transform(trans) {
    if (!trans) return;
    anims = AnimationManager::GetAllAnim(trans->gameObject());
    recTrans_Vfx = Child<engine::UiRect>(trans, "Content/_Vfx");
    recTrans_Chr = Child<engine::UiRect>(trans, "Content/Open/_Chr");
    image_CharLineOut = Child<engine::Image>(trans, "Content/Open/_Chr/Image_CharLineOut");
    image_CharBGQuality = Child<engine::Image>(trans, "Content/Open/_Chr/Image_CharBGQuality");
    image_ChrIcon = Child<engine::Image>(trans, "Content/Open/_Chr/Image_ChrIcon");
    image_New = Child<engine::Image>(trans, "Content/Open/_Chr/Image_New");
    text_ChrName = Child<engine::Text>(trans, "Content/Open/_Chr/Text_ChrName");
    recTrans_Frag = Child<engine::UiRect>(trans, "Content/Open/_Frag");
    image_FragLineOut = Child<engine::Image>(trans, "Content/Open/_Frag/Image_FragLineOut");
    image_FragBGQuality = Child<engine::Image>(trans, "Content/Open/_Frag/Image_FragBGQuality");
    image_ChrFragIcon = Child<engine::Image>(trans, "Content/Open/_Frag/Image_Mask/Image_ChrFragIcon");
    text_FragNum = Child<engine::Text>(trans, "Content/Open/_Frag/Text_FragNum");
}

std::unique_ptr<ExComChoukaFragNew> ExComChoukaFragNew::CreateInstance() {
    return ExComParts::Create<ExComChoukaFragNew>();
}

void ExComChoukaFragNew::SetExCom(int itemId, int count, bool isNewRole, bool quick, bool single, Callback cb) {
    id = itemId;
    num = count;
    isNew = isNewRole;
    isJump = quick;
    isDanChou = single;
    callBack = std::move(cb);
    aniEnd = false;
    // From here on, the end callback of an earlier reveal no longer matches and is ignored.
    ++*showCount;
    // The effect is prepared in Reveal but stays hidden until Finish.
    ExComParts::Show(recTrans_Vfx, false);
    IconSprites::SetByLang(image_New.get(), "new2");
    rankVfx.Clear();
    const ItemConfig* item = ItemConfig::GetConfigByID(id);
    // The role is looked up only for a new one; a result without a role falls through to the item
    // half.
    const PlayerCharacterConfig* role =
        isNew && item ? CharacterManager::Instance().GetRoleConfig(item->Arg1, -1) : nullptr;
    if (role) {
        SpriteAtlasHelper& sprites = SpriteAtlasHelper::Instance();
        if (image_ChrIcon)
            image_ChrIcon->SetSprite(
                sprites.GetSprite(CharacterManager::Instance().GetPlayerCharacterIconPath(item->Arg1, true)));
        if (text_ChrName) text_ChrName->SetText(Formula::GetLanguage(role->Name));
        ExComParts::Show(recTrans_Chr, true);
        ExComParts::Show(recTrans_Frag, false);
        RankVfx::Tint(image_CharBGQuality.get(), QualityColor(role->Quality));
        RankVfx::Tint(image_CharLineOut.get(), QualityColor(role->Quality));
        // Reveal reads rankQuality, so it has to be set before the call.
        rankQuality = role->Quality;
        return Reveal("Ready");
    }
    if (image_ChrFragIcon) image_ChrFragIcon->SetSprite(ItemManager::Instance().GetItemIconSpirte(id));
    ExComParts::Show(recTrans_Chr, false);
    ExComParts::Show(recTrans_Frag, true);
    if (text_FragNum) text_FragNum->SetText(std::to_string(num));
    // An item without a config row counts as quality 0.
    rankQuality = item ? item->Color : 0;
    RankVfx::Tint(image_FragBGQuality.get(), QualityColor(rankQuality));
    RankVfx::Tint(image_FragLineOut.get(), QualityColor(rankQuality));
    Reveal("openka");
}

void ExComChoukaFragNew::Reveal(const std::string& tweenId) {
    // With a minimum of 3, qualities 3 and 4 get the effect and 2 does not.
    if (rankQuality >= CommonData::Current().RecruitMinQuality && recTrans_Vfx)
        rankVfx.Show(recTrans_Vfx.get(), rankQuality);
    if (isJump) {
        AnimationManager::Complete(anims);
        // Skipping the animation still goes through Finish, so a new role's introduction opens in
        // quick mode too.
        Finish();
    } else {
        // The weak pointer tells whether the card still exists, and the number whether it still
        // shows the same result. Both are checked before this is used.
        std::weak_ptr<int> alive = showCount;
        AnimationManager::Restart(anims, tweenId, [this, alive, show = *showCount] {
            if (auto count = alive.lock(); count && *count == show) Finish();
        });
    }
}

void ExComChoukaFragNew::QuastEndAni() {
    if (aniEnd) return;
    // Should completing the animations run their end callback, Finish has already been through and
    // the call below returns at once.
    AnimationManager::Complete(anims);
    Finish();
}

void ExComChoukaFragNew::Finish() {
    if (aniEnd) return;
    // Set before any callback runs, so a callback that comes back here cannot finish the card
    // twice.
    aniEnd = true;
    ExComParts::Show(recTrans_Vfx, true);
    if (!isNew || id == -1) {
        // Runs a copy, because the callback may close the card and so clear callBack while it is
        // running.
        if (Callback run = callBack) run();
        return;
    }
    std::weak_ptr<int> alive = showCount;
    UINewRoleUnlock::Taker taker = [this, alive, single = isDanChou](UINewRoleUnlock::Continuation next) {
        // Expiry is tested before anims is touched, and single is a copy, so a destroyed card just
        // passes control on. On the multi-result screen the card first plays "openka", then
        // continues.
        if (single || alive.expired()) return next();
        AnimationManager::Restart(anims, "openka", std::move(next));
    };
    UIHud::OpenScreen(UINewRoleUnlock::Path, {id, std::move(taker)});
}

void ExComChoukaFragNew::CloseExCom() {
    callBack = nullptr;
    // With id at -1 and no callback, a late Finish opens no introduction and reports nothing.
    id = -1;
    ++*showCount;
    rankVfx.Clear();
}
