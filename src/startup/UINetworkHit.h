#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Singleton.h"

/// The network prompt: a text and up to three buttons, with its own texts so that it
/// works before the tables load. Holds one pause level of the loading while open, and is
/// never shown without a button that closes it.
class UINetworkHit : public NuvoFramework::Singleton::Singleton<UINetworkHit> {
public:
    using Handler = std::function<void()>;
    /// A button's label text id and its handler.
    using Pair = std::pair<int, Handler>;

    static const std::map<int, std::string> netWorkLanguage;

    UINetworkHit();
    static void OpenHit(Handler ok, Handler no);
    /// One pair sets button 1, two pairs buttons 1 and 2, three pairs also the return button.
    static void OpenHit(int textId, const std::vector<Pair>& pairs);

    void Show();
    void Close();
    void OnClickBtn1();
    void OnClickBtn2();
    void OnClickReturn();
    void OnClickExit() { Close(); }
    bool IsShown() const { return Root && Root->IsActiveSelf(); }

    engine::Ref<engine::SceneObject> Root;
    engine::Ref<engine::Text> text_Content;
    engine::Ref<engine::Button> btn1, btn2, button_Return;
    engine::Ref<engine::Text> btn1Text, btn2Text;
    Handler callBackBtn1, callBackBtn2, callBackReturn, callBackOnClose;

private:
    static std::string TextOf(int id);
    void SetUp(engine::Button* button, engine::Text* label, const Pair& pair, Handler& slot);
    void Press(Handler& slot);
};

HD_SINGLETON_EXTERN(UINetworkHit);
