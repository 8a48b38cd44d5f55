#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "platform/AD_Placement.h"
#include "ui/CustomText/Text.h"
#include "ui/widgets/ExComNoADBanner.h"

/// The watch-an-advert button: hidden when no views are left today, free while the
/// player holds the advert-free privilege, and without it optionally beside a banner
/// for the advert-free card. Hands each result to its host.
class ExComVideoBtn01 {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Common/ExCom_VideoBtn01";

    using ActiveChanged = std::function<void(bool shown, bool usedUp)>;
    using WillClick = std::function<bool()>;
    using Result = std::function<void(bool success, const std::any& extra)>;

    ActiveChanged activeChangedCallBack;
    std::unique_ptr<ExComNoADBanner> banner;
    WillClick _willClick;
    Result _callBack;
    AD_Placement placement = AD_Placement::None;
    std::any extraObj;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::UiRect> recTrans_Free;
    engine::Ref<CustomText::Text> text_LC_500427;

    explicit ExComVideoBtn01(engine::UiRect* root);
    ExComVideoBtn01(const ExComVideoBtn01&) = delete;
    ExComVideoBtn01& operator=(const ExComVideoBtn01&) = delete;
    ~ExComVideoBtn01();
    static std::unique_ptr<ExComVideoBtn01> CreateInstance();

    void FindMember();
    void OnInite();
    void SetExCom(AD_Placement aPlacement, Result callBack, std::any extra = {}, WillClick willClick = nullptr,
                  ActiveChanged activeChanged = nullptr);
    void CloseExCom();
    /// Decides the visibility from the advert counters and the wanted visibility.
    void SetActive(bool wanted);
    void SetEnable(bool enabled);
    void OnRefreshed();
    void OnClick();

private:
    void Decided(bool shown, bool usedUp);
    void DropBanner();
    void OfferBanner(bool shown);
    void Unsubscribe();

    std::shared_ptr<ExComVideoBtn01*> self_;
    std::optional<engine::HandlerKey> refreshed_;
};
