#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

/// The bond tooltip: a bond's name, its buff at a level, and the roles it needs, those
/// off the line-up in red. Embedded by the role screens, the formation page and the
/// instance line-ups.
class ExComFriendBuffInfo {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Role/ExCom_FriendBuffInfo";
    static constexpr int NoBondText = 500435;

    /// The bond shown; -1 after close.
    int id = -1;
    /// Kept for the owner; the tooltip never calls it.
    std::function<void()> callBack;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_Close;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_LC_500262;
    engine::Ref<engine::Text> text_FriendBuffDes;
    engine::Ref<engine::Text> text_LC_500263;
    engine::Ref<engine::Text> text_FriendBuffNeedName;

    explicit ExComFriendBuffInfo(engine::UiRect* trans);
    ExComFriendBuffInfo(const ExComFriendBuffInfo&) = delete;
    ExComFriendBuffInfo& operator=(const ExComFriendBuffInfo&) = delete;
    ~ExComFriendBuffInfo();
    static std::unique_ptr<ExComFriendBuffInfo> CreateInstance();
    void OnInite() {}

    /// Fills the tooltip for the bond at `buffLevel` and shows it; a bond the table lacks
    /// (0 for a role without one) shows text 500435 alone.
    void SetExCom(int friendId, int buffLevel, std::function<void()> aCallBack = nullptr);
    /// As `SetExCom`, moved sideways to stand under the bond slot `slot`.
    void ShowUnder(const engine::UiRect* slot, int friendId, int buffLevel);
    void CloseExCom();
    void Hide();
};
