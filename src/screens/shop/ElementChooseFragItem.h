/*
 * Declares a fragment cell whose logic sits in one base class, with a thin template on top that
 * supplies the quality and the prefab path. The pop-up can so treat cells of both qualities
 * through the base.
 */
#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/cells/ElementCell.h"
#include "ui/widgets/ExComItemIcon.h"

/// A fragment on offer in the choose pop-up's list of role quality `Quality`; only a
/// fragment of an owned role can be picked.
class ElementChooseFragItemBase : public ElementCell {
public:
    // The fragment of the row drawn last; 0 until the first successful UpdateInfo.
    int m_frag = 0;
    // Receives the fragment's id on a tap, and is not called for a role that is not owned.
    std::function<void(int)> OnClicked;
    engine::Ref<engine::Button> button_BG;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::UiRect> recTrans_Select;

    void FindMember() override;
    void UpdateInfo(MsgArgs* args) override;
    void Dispose() override;
    void OnClickBG();
    bool Owned() const { return owned_; }

protected:
    explicit ElementChooseFragItemBase(int quality) : quality_(quality) {}

private:
    int quality_;
    bool owned_ = false;
};

template <int Q, const char* Path>
class ElementChooseFragItemOf : public ElementChooseFragItemBase {
public:
    static constexpr int Quality = Q;
    static constexpr const char* AssetsName = Path;
    ElementChooseFragItemOf() : ElementChooseFragItemBase(Q) {}
};

// Named arrays are needed because a string literal cannot be a template argument. Being inline,
// each is one object across the program, so the alias names the same type everywhere.
inline constexpr char ChooseFragItem3Path[] = "Prefabs/UI/Shop/Element_ChooseFragItem3";
inline constexpr char ChooseFragItem4Path[] = "Prefabs/UI/Shop/Element_ChooseFragItem4";
using ElementChooseFragItem3 = ElementChooseFragItemOf<3, ChooseFragItem3Path>;
using ElementChooseFragItem4 = ElementChooseFragItemOf<4, ChooseFragItem4Path>;
