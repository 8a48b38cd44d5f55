#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgManager.h"

struct ShopGemDropConfig;

/// The gems-for-adverts ladder on the shelf shop: the current offer, watched for its
/// diamonds `ADNum` times a day; "_End" once the last offer is used up.
class ExComShopGem {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExCom_ShopGem";
    /// Toast of a ladder used up for today.
    static constexpr int EndText = 172;

    /// The widget's own copy of the ladder position.
    int curGemIndex = 0;
    const ShopGemDropConfig* tCFG = nullptr;

    engine::Ref<engine::UiRect> recTrans_Content;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::UiRect> recTrans_Youhui;
    engine::Ref<engine::Text> text_Youhui;
    engine::Ref<engine::Button> button_VideoGem;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::UiRect> recTrans_End;

    explicit ExComShopGem(engine::UiRect* trans);
    ExComShopGem(const ExComShopGem&) = delete;
    ExComShopGem& operator=(const ExComShopGem&) = delete;
    ~ExComShopGem();

    void SetExCom();
    void CloseExCom();
    void Refresh();
    void OnClickVideo();
    void OnVideoEnd(bool success);

private:
    void OnGemRefresh(MsgArgs*) { Refresh(); }
    engine::Ref<engine::UiRect> root_;
    MsgManager::Handler refreshHandler_ = MsgManager::MsgDelegate::Bind(this, &ExComShopGem::OnGemRefresh);
    bool listening_ = false;
    /// Reads as null once the widget is gone, for the advert's late answer.
    std::shared_ptr<ExComShopGem*> self_ = std::make_shared<ExComShopGem*>(this);
};
