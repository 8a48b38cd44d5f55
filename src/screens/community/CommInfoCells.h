#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/cells/ElementCell.h"

/// A list cell of the community screens that its screen fills through `refresh` with the
/// row it is bound to.
template <class Self>
class CommCell : public ElementCell {
public:
    std::function<void(Self&, int)> refresh;
    void UpdateInfo(MsgArgs* args) override {
        if (refresh) refresh(static_cast<Self&>(*this), RowOf(args));
    }
};

/// A new building of an area: its icon, name and description.
template <class Self>
class CommBuildCell : public CommCell<Self> {
public:
    engine::Ref<engine::Image> image_BG;
    engine::Ref<engine::Image> image_IconRole;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Des;
    void FindMember() override {
        image_BG = this->template Child<engine::Image>("Img_BG");
        image_IconRole = this->template Child<engine::Image>("Img_BG/Img_IconRole");
        text_Name = this->template Child<engine::Text>("Img_BG/Text_Name");
        text_Des = this->template Child<engine::Text>("Img_BG/Text_Des");
    }
    /// Draws building `id`.
    void Show(int id);
};

class ElementCommInfoBuild : public CommBuildCell<ElementCommInfoBuild> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/Element_CommInfoBuild";
};

class ElementCommInfoBuildNew : public CommBuildCell<ElementCommInfoBuildNew> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/Element_CommInfoBuildNew";
};

/// A building of the info screen against its cap, with a shortcut to its screen while below.
class ElementCommInfoLevelup : public CommCell<ElementCommInfoLevelup> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/Element_CommInfoLevelup";
    static constexpr int NotOwnedText = 104;

    engine::Ref<engine::UiRect> recTrans_BGOff;
    engine::Ref<engine::UiRect> recTrans_BGOn;
    engine::Ref<engine::Text> text_BuildName;
    engine::Ref<engine::Text> text_BuildLevel;
    engine::Ref<engine::Button> button_Return;
    /// The building the button opens.
    int buildId = 0;
    /// Run by the button before the building's screen opens.
    std::function<void()> onGo;

    void FindMember() override;
    void OnInit() override;
    void Show(int id, int cap);
    void OnClickGo();
};

/// A building of the level-up screen with the levels it gains.
class ElementCommLevelupRank : public CommCell<ElementCommLevelupRank> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/Element_CommLevelupRank";

    engine::Ref<engine::Text> text_BuildLevel;
    engine::Ref<engine::Text> text_BuildName;

    void FindMember() override {
        text_BuildLevel = Child<engine::Text>("Img_UpArrow/Text_BuildLevel");
        text_BuildName = Child<engine::Text>("Img_UpArrow/Text_BuildName");
    }
    void Show(int id, int gained);
};

/// The role cells of an area, kept with their templates; no screen fills them.
class ElementCommInfoRole : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/Element_CommInfoRole";

    engine::Ref<engine::Image> image_RankBG;
    engine::Ref<engine::Image> image_IconRole;

    static std::unique_ptr<ElementCommInfoRole> CreateInstance() { return Spawn<ElementCommInfoRole>(); }
    explicit ElementCommInfoRole(engine::UiRect* trans) { SetLinkedTrans(trans); }
    void FindMember() override {
        image_RankBG = Child<engine::Image>("Img_RankBG");
        image_IconRole = Child<engine::Image>("Img_IconRole");
    }
};

class ElementCommInfoRoleNew : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/Element_CommInfoRoleNew";

    engine::Ref<engine::Image> image_Rare_Bottom;
    engine::Ref<engine::Text> text_Name;
    /// Where a role's model would stand.
    engine::Ref<engine::UiRect> recTrans_Prefab;
    engine::Ref<engine::Image> image_Rare_Left;

    static std::unique_ptr<ElementCommInfoRoleNew> CreateInstance() { return Spawn<ElementCommInfoRoleNew>(); }
    explicit ElementCommInfoRoleNew(engine::UiRect* trans) { SetLinkedTrans(trans); }
    void FindMember() override {
        image_Rare_Bottom = Child<engine::Image>("Img_Rare_Bottom");
        text_Name = Child<engine::Text>("Text_Name");
        recTrans_Prefab = Child<engine::UiRect>("_Prefab");
        image_Rare_Left = Child<engine::Image>("Img_Rare_Left");
    }
};

/// A building of the level-up screen as a cell of its own, kept with its template; no
/// screen fills it.
class ElementCommLevelUpBuild : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/Element_CommLevelUpBuild";

    engine::Ref<engine::Image> image_IconRole;
    engine::Ref<engine::Text> text_Name;

    static std::unique_ptr<ElementCommLevelUpBuild> CreateInstance() { return Spawn<ElementCommLevelUpBuild>(); }
    explicit ElementCommLevelUpBuild(engine::UiRect* trans) { SetLinkedTrans(trans); }
    void FindMember() override {
        image_IconRole = Child<engine::Image>("Img_IconRole");
        text_Name = Child<engine::Text>("Text_Name");
    }
};

class RondixRect;
struct CommunityAreaConfig;

/// What both community screens show of an area: its reward under "Invita/Image_InvitaBG",
/// and list filling.
struct CommAreaParts {
    engine::Ref<engine::Image> image_InvitaIcon;
    engine::Ref<engine::Text> text_LC_521044;
    engine::Ref<engine::Text> text_Num;

    void Bind(engine::Transform* parent);
    /// The icon of the area's `AwardID` and "x" with its `AwardNum`.
    void ShowAward(const CommunityAreaConfig* area);
    /// Rebuilds `list` with `count` rows from the first.
    static void Refill(RondixRect* list, int count);
    /// Makes `list` build `Cell`s that `fill` draws.
    template <class Cell, class List, class Fill>
    static void MakeCells(List* list, Fill fill) {
        if (!list || !list->templateSource) return;
        list->templateSource->ExecuteTypeScript = [fill] {
            auto cell = std::make_shared<Cell>();
            cell->refresh = fill;
            return cell;
        };
    }
};
