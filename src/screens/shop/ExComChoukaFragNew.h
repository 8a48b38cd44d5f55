#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "ui/AnimationManager.h"
#include "ui/widgets/RankVfx.h"

/// One recruit result, turned face up: a new role shows its face and then its
/// introduction, anything else its icon and count. Wraps a subtree shaped like its
/// template; the result screens own the cards their templates contain.
class ExComChoukaFragNew {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/RecruitNew/ExCom_ChoukaFragNew";
    static constexpr const char* NewSprite = "new2";
    using Callback = std::function<void()>;

    explicit ExComChoukaFragNew(engine::UiRect* trans);
    ExComChoukaFragNew(const ExComChoukaFragNew&) = delete;
    ExComChoukaFragNew& operator=(const ExComChoukaFragNew&) = delete;
    static std::unique_ptr<ExComChoukaFragNew> CreateInstance();

    /// Shows the card; `isJump` skips the reveal, `isDanChou` is the single-result screen.
    /// A new role opens its introduction when revealed; anything else runs `callBack`.
    void SetExCom(int itemId, int count, bool isNewRole, bool quick, bool single, Callback callBack);
    /// Ends the reveal at once when it still runs.
    void QuastEndAni();
    void CloseExCom();

    engine::Ref<engine::UiRect> transform;
    AnimationManager::Anims anims;
    engine::Ref<engine::UiRect> recTrans_Vfx;
    engine::Ref<engine::UiRect> recTrans_Chr;
    engine::Ref<engine::Image> image_CharLineOut;
    engine::Ref<engine::Image> image_CharBGQuality;
    engine::Ref<engine::Image> image_ChrIcon;
    engine::Ref<engine::Image> image_New;
    engine::Ref<engine::Text> text_ChrName;
    engine::Ref<engine::UiRect> recTrans_Frag;
    engine::Ref<engine::Image> image_FragLineOut;
    engine::Ref<engine::Image> image_FragBGQuality;
    engine::Ref<engine::Image> image_ChrFragIcon;
    engine::Ref<engine::Text> text_FragNum;
    RankVfx rankVfx{RankVfx::CardPathPrefix};

    int id = -1;
    int num = 0;
    bool isNew = false;
    bool isJump = false;
    bool isDanChou = false;
    bool aniEnd = true;

private:
    void Reveal(const std::string& tweenId);
    void Finish();

    Callback callBack;
    int rankQuality = 0;
    /// Tells a late end of an earlier reveal, or of a card gone, from the current one.
    std::shared_ptr<int> showCount = std::make_shared<int>(0);
};
