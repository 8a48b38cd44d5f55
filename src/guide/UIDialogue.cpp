/*
 * Runs a dialogue step of the tutorial from its table rows to the end of the step. StartShow looks
 * the rows up, opens the screen if needed and hands over to Show, which pauses a running battle,
 * starts the typing routine and places the speaker. ClickNum carries the state between the routine
 * and the taps: at 0 a tap completes the line, after that a tap closes the screen and ends the
 * step. OnClose undoes what Show changed outside the screen, namely the pause and the UI camera's
 * mask. Paths that cannot show a line end the step through GuideManager, so the chain goes on.
 */
#include "guide/UIDialogue.h"

#include <algorithm>

#include "battle/SGameManager.h"
#include "config/Configs.h"
#include "config/GuideConfig.h"
#include "config/GuideDialogueConfig.h"
#include "data/CommonData.h"
#include "data/account/GuideManager.h"
#include "engine/core/Camera.h"
#include "engine/core/LayerMask.h"
#include "framework/CSExtention.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"
#include "ui/core/EngineHelper.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

// Set in OnAwake and cleared by the destructor, so it stays set while the screen is merely closed.
UIDialogue* gInstance = nullptr;

/// The line cut into characters (UTF-8 sequences), so a chunk never splits one.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t len = 1;
        const auto lead = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: 阿 is E9 98 BF, and E9 falls in the three-byte range. A
        // stray continuation byte (80 to BF) counts as a character of its own.
        if (lead >= 0xF0) len = 4;
        else if (lead >= 0xE0) len = 3;
        else if (lead >= 0xC0) len = 2;
        // A sequence cut off at the end of the string is shortened to the bytes that are left.
        len = std::min(len, s.size() - i);
        out.push_back(s.substr(i, len));
        i += len;
    }
    return out;
}

std::string Join(const std::vector<std::string>& chars, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) out += chars[i];
    return out;
}

/// Split at "<" and ">", empty pieces kept; colour tags are made whole again.
std::vector<std::string> Pieces(const std::string& line) {
    // Starts with one empty piece so that back() is valid even when the line opens with a bracket.
    // "A<color=#ff0000>BC</color>D" gives "A", "<color=#ff0000>", "BC", "</color>" and "D".
    std::vector<std::string> pieces(1);
    for (char c : line) {
        if (c == UIDialogue::splitChar[0] || c == UIDialogue::splitChar[1]) pieces.emplace_back();
        else pieces.back() += c;
    }
    for (std::string& p : pieces)
        if (p.find("color") != std::string::npos) p = "<" + p + ">";
    return pieces;
}

}  // namespace

UIDialogue* UIDialogue::Instance() { return gInstance; }

UIDialogue::~UIDialogue() {
    // A newer screen object may have taken the pointer over, and its registration must survive the
    // end of the older one.
    if (gInstance == this) gInstance = nullptr;
}

void UIDialogue::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Global;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::PenetratingBlank;
    SetFlag(UIFlag::Fix);
    SetUseLowFrame(false);
}

void UIDialogue::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    // Gives null for a node the prefab lacks, which is why the other methods test these members
    // before use.
    auto rect = [root](const char* path) {
        engine::Transform* t = EngineHelper::FindTheChildNode(root, path);
        return t ? engine::UiRect::Ensure(t->gameObject()) : nullptr;
    };
    image_Mask = EngineHelper::GetTheChildNodeComponetScripts<engine::Image>(root, "Image_Mask");
    recTrans_Content = rect("_Content");
    recTrans_Left = rect("_Content/_Left");
    recTrans_Right = rect("_Content/_Right");
    text_Des = EngineHelper::GetTheChildNodeComponetScripts<CustomText::Text>(root, "_Content/Text_Des");
    text_Name = EngineHelper::GetTheChildNodeComponetScripts<CustomText::Text>(root, "_Content/Text_Name");
    recTrans_Next = rect("_Content/_Next");
    recTrans_Jump = rect("_Content/_Jump");
    button_Click = EngineHelper::GetTheChildNodeComponetScripts<engine::Button>(root, "Button_Click");
}

void UIDialogue::OnAwake() {
    gInstance = this;
    if (const auto& common = CommonData::Instance) {
        // At least 1, because the typing loops advance by this amount and would never reach the
        // end of the line with 0. Without CommonData the defaults of the members stay.
        mUniCharaterSpeech = std::max(1, common->GuildCharacterUni);
        mWordSpeed = common->GuildCharacterSpeed;
    }
    if (button_Click) button_Click->onClick().AddListener(this, &UIDialogue::OnClickBtn);
}

namespace {

/// The step's row and its line's row; either missing is logged by the lookup and gives
/// no line.
const GuideDialogueConfig* LineOf(int id, const GuideConfig*& step) {
    step = Formula::GetConfig(Configs::GuideConfigDict(), id);
    return step ? Formula::GetConfig(Configs::GuideDialogueConfigDict(), step->ShowID) : nullptr;
}

}  // namespace

void UIDialogue::StartShow(int id) {
    const GuideConfig* step = nullptr;
    // Looked up before the screen opens, so a missing row never leaves an empty dialogue on
    // display.
    if (!LineOf(id, step)) {
        // A step left open would hold the tutorial for ever.
        GuideManager::Instance().EndGuide(id);
        return;
    }
    if (!gInstance || !gInstance->IsShowing()) UIManager::Instance().ShowOrLog(Path, "UIDialogue");
    if (!gInstance) {
        // Without the screen the line cannot be tapped away; the chain must still go on.
        Log::Error("引导" + std::to_string(id) + " 没有对话界面：" + Path, LogColor::green);
        GuideManager::Instance().EndGuide(id);
        return;
    }
    if (auto* root = gInstance->RootTrans()) root->SetAsLastSibling();
    gInstance->Show(id);
}

void UIDialogue::Show(int id) {
    if (id == m_curId) return;
    const GuideConfig* step = nullptr;
    const GuideDialogueConfig* line = LineOf(id, step);
    // Tested before any member changes: when a row is missing, the line on display, its typing and
    // m_curId stay as they are.
    if (!line) {
        GuideManager::Instance().EndGuide(id);
        return;
    }
    SGameManager& game = SGameManager::Instance();
    if (game.GameIsStart) game.PuseGame(true);
    m_curId = id;
    guideConfig = step;
    ClickNum = 0;
    dialogueConfig = line;
    if (image_Mask) image_Mask->SetColor({0, 0, 0, line->MaskAlpha});

    curStr = Formula::GetLanguage(line->Tips);
    // The earlier routine has to stop first, or two of them would write to the same text. The new
    // one reads curStr, so the string is set before it starts.
    StopTyping();
    mTextRoutine = GameDriver::Instance()->StartRoutine(TypeText());
    // Comes after the start because the routine runs at once up to its first wait. A line that
    // fits in one chunk has no wait, so ClickNum may already be 1 here.
    SetBtnState();

    PlaceSpeaker();
    if (text_Name) text_Name->SetText(Formula::GetLanguage(line->CharName));
    // Comes after PlaceSpeaker, so that the new figure already hangs below the root and changes
    // layer with it.
    SetRenderLayer(line->IsShowOne == 1 ? "Dialogue" : "UI");
    if (recTrans_Content) recTrans_Content->SetAnchorPosition({recTrans_Content->anchorPosition().x, line->AnchoredY});
}

void UIDialogue::PlaceSpeaker() {
    // Both references are cleared before the load, so a figure that cannot be loaded leaves the
    // line without a speaker rather than with the previous one.
    if (spineObj) RsLoadManagerSystem::Destroy(spineObj.get());
    spineObj = nullptr;
    skeletonGraphic = nullptr;
    const GuideDialogueConfig& line = *dialogueConfig;
    engine::SceneObject* figure = RsLoadManager::Instance().Get(line.CharPath);
    if (!figure) {
        Log::Error("引导对话" + std::to_string(line.ID) + "没有角色：" + line.CharPath, LogColor::red);
        return;
    }
    spineObj = figure;
    engine::Transform* anchor = line.TP == 0 ? recTrans_Left.get() : recTrans_Right.get();
    engine::Transform* t = figure->transform();
    t->SetParent(anchor, false);
    CSExtention::IdentityTransform(t);
    // ScaleX acts on the x axis alone: CharScale 0.5 with ScaleX -1 gives (-0.5, 0.5, 0.5), a
    // mirrored figure of the same size.
    t->SetLocalScale({line.CharScale * line.ScaleX, line.CharScale, line.CharScale});
    if (auto* skeleton = figure->GetComponentInChildren<engine::SkeletonPlayer>(true)) {
        skeletonGraphic = skeleton;
        skeleton->Initialize(false);
        skeleton->SetAnimation(0, "idle", true);
    }
}

void UIDialogue::SetRenderLayer(const char* name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    if (engine::UiRect* root = RootTrans()) CSExtention::SetLayer(root->gameObject(), layer, true);
    // The mask holds this single bit, so screens on other layers vanish until a later call with
    // "UI" brings them back.
    if (engine::Camera* cam = UIManager::Instance().UICam.get()) cam->SetCullingMask(1 << layer);
}

void UIDialogue::ShowText(const std::string& text) {
    if (text_Des) text_Des->SetText(text);
}

// Waits in real seconds, so a battle paused at time scale 0 does not hold the line up.
engine::Routine UIDialogue::TypeText() {
    const int n = mUniCharaterSpeech;
    const double tick = mWordSpeed;
    ShowText("");
    if (curStr.find("/color>") == std::string::npos) {
        const std::vector<std::string> chars = Characters(curStr);
        std::string shown;
        for (std::size_t k = 0; k < chars.size(); k += n) {
            const std::size_t end = std::min(chars.size(), k + n);
            shown += Join(chars, k, end);
            ShowText(shown);
            // No wait follows the last chunk, so the buttons switch together with it. With n = 2,
            // "ABCDE" appears as "AB", "ABCD", "ABCDE" with two waits.
            if (end != chars.size()) co_await engine::WaitRealSeconds{tick};
        }
    } else {
        showLog = Pieces(curStr);
        const std::string closing = "</color>";
        std::string shown;
        bool open = false;
        for (const std::string& piece : showLog) {
            if (piece.find("<color") != std::string::npos) {
                shown += piece;
                // The closing tag is added to the displayed text but not to shown, so the markup
                // is balanced at each tick while later characters still land inside the colour.
                ShowText(shown + closing);
                open = true;
                co_await engine::WaitRealSeconds{tick};
            } else if (piece.find("/color") != std::string::npos) {
                open = false;
                // The real closing tag now belongs to shown. It adds nothing visible and so takes
                // no tick.
                shown += piece;
            } else {
                const std::vector<std::string> chars = Characters(piece);
                for (std::size_t k = 0; k < chars.size(); k += n) {
                    shown += Join(chars, k, std::min(chars.size(), k + n));
                    ShowText(open ? shown + closing : shown);
                    co_await engine::WaitRealSeconds{tick};
                }
            }
        }
    }
    ShowText(curStr);
    // Clears the handle of the routine that is just ending, so a later StopTyping does not stop it
    // again. Raising ClickNum then makes the next tap go on instead of completing the line.
    mTextRoutine = {};
    ++ClickNum;
    SetBtnState();
}

void UIDialogue::SetBtnState() {
    if (recTrans_Jump) recTrans_Jump->gameObject()->SetActive(ClickNum == 0);
    if (recTrans_Next) recTrans_Next->gameObject()->SetActive(ClickNum != 0);
}

void UIDialogue::StopTyping() {
    if (mTextRoutine) GameDriver::Instance()->StopRoutine(mTextRoutine);
    mTextRoutine = {};
}

void UIDialogue::OnClickBtn() {
    if (ClickNum != 0) {
        OnClickNext();
        return;
    }
    StopTyping();
    OnClickJump();
}

void UIDialogue::OnClickJump() {
    // A routine left running would put a shorter text back and raise ClickNum a second time.
    StopTyping();
    ShowText(curStr);
    ++ClickNum;
    SetBtnState();
}

void UIDialogue::OnClickNext() {
    // Taken before the close, because OnClose sets m_curId to -1 before the callback runs.
    const int id = guideConfig ? guideConfig->ID : m_curId;
    if (!IsShowing()) {
        GuideManager::Instance().EndGuide(id);
        return;
    }
    // The step ends once the screen has closed, so a following line opens it afresh.
    UIManager::Instance().Close(Path, false, true, false, [id] { GuideManager::Instance().EndGuide(id); });
}

void UIDialogue::OnClose() {
    StopTyping();
    SetRenderLayer("UI");
    SGameManager& game = SGameManager::Instance();
    if (game.GameIsStart) game.PuseGame(false);
    if (spineObj) RsLoadManagerSystem::Destroy(spineObj.get());
    spineObj = nullptr;
    skeletonGraphic = nullptr;
    // Show ignores an id equal to m_curId, so this reset is what allows the same step to be shown
    // again later.
    m_curId = -1;
}
