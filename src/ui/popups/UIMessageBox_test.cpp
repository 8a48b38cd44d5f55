/*
 * Shows the message box with various parameters and checks its texts, its visible buttons and the
 * answers its callback receives. Waits of half a second let the open and close animations finish,
 * and some presses are made before that on purpose. One test edits the sample template so that the
 * box closes without an animation.
 */
#include "ui/popups/UIMessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/testing/SampleData.h"
#include "engine/assets/Template.h"
#include "engine/core/Loop.h"
#include "ui/testing/ScreenTestBase.h"

namespace {

using Parameter = UIMessageBox::UIMessageBoxParameter;

// The ids follow the box's own rules, so 0 asks for a default and a negative id hides a button.
// The message is fixed at id 10.
Parameter Box(int title, int cancel, int confirm, std::function<void(bool)> callBack = nullptr, bool confirmFirst = false) {
    Parameter p;
    p.contentLangId = 10;
    p.titleLangId = title;
    p.cancelLangId = cancel;
    p.confirmLangId = confirm;
    p.callBack = std::move(callBack);
    p.isConfirmBtnFirst = confirmFirst;
    return p;
}

class MessageBoxTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        // Each row is an id followed by its text. The first three rows are the box's defaults, the
        // others serve as explicit ids.
        SetLanguages("511029,提示,,,,,\n511032,取消,,,,,\n500271,确定,,,,,\n"
                     "10,内容,,,,,\n11,标题,,,,,\n12,不要,,,,,\n13,好的,,,,,\n");
    }
    // The parameter becomes the single show argument. The result is null if the show yields no
    // UIMessageBox.
    static UIMessageBox* Show(Parameter p) {
        return dynamic_cast<UIMessageBox*>(UIManager::Instance().Show(UIMessageBox::Path, {std::move(p)}));
    }
    static bool Visible(engine::Button* b) { return b->gameObject()->IsActiveSelf(); }
};

TEST_F(MessageBoxTest, FillsTextsAndButtonsFromTheParameter) {
    InstallScreens();
    const struct {
        Parameter p;
        std::string title, cancel, confirm;  // "" for a hidden button
    } cases[] = {
        {Box(0, 0, 0), "提示", "取消", "确定"},
        {Box(11, 12, 13), "标题", "不要", "好的"},
        {Box(0, -1, 0), "提示", "", "确定"},
        {Box(0, -1, -1), "提示", "", ""},
        {Box(0, 0, -5), "提示", "取消", ""},
    };
    // The box is not closed between cases, so each showing must undo the one before: the cancel
    // button hidden by the fourth case has to be back in the fifth.
    for (const auto& c : cases) {
        UIMessageBox* box = Show(c.p);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text_Title->text(), c.title);
        EXPECT_EQ(box->text_Content->text(), "内容");
        EXPECT_EQ(Visible(box->button_Cancel.get()), !c.cancel.empty());
        EXPECT_EQ(Visible(box->button_Confirm.get()), !c.confirm.empty());
        if (!c.cancel.empty()) {
            EXPECT_EQ(box->text_Cancel->text(), c.cancel);
        }
        if (!c.confirm.empty()) {
            EXPECT_EQ(box->text_Confirm->text(), c.confirm);
        }
    }
    // An empty argument list must be reported in the log.
    UIManager::Instance().Show(UIMessageBox::Path, {});
    EXPECT_TRUE(Logged("UIMessageBox: expects a UIMessageBoxParameter"));
}

TEST_F(MessageBoxTest, ConfirmFirstStaysForLaterShowings) {
    InstallScreens();
    UIMessageBox* box = Show(Box(0, 0, 0, nullptr, true));
    engine::Transform* confirm = box->button_Confirm->transform();
    EXPECT_EQ(confirm->GetSiblingIndex(), 0);
    box->OnClickCancel();
    // Lets the close finish, so the next call is a fresh showing and not a refill of an open box.
    Play(0.5);
    Show(Box(0, 0, 0));
    // The second parameter does not ask for confirm first, yet the button keeps index 0 from the
    // first showing.
    EXPECT_EQ(confirm->GetSiblingIndex(), 0);
}

TEST_F(MessageBoxTest, EachButtonAnswersOnceAndTheBoxCloses) {
    InstallScreens();
    std::vector<bool> answers;
    auto record = [&](bool v) { answers.push_back(v); };
    UIMessageBox* box = Show(Box(0, 0, 0, record));
    Play(0.5);
    box->button_Cancel->Press();
    // This press falls into the close animation. The first one already took the callback, so no
    // second answer may be recorded.
    box->button_Cancel->Press();
    EXPECT_EQ(answers, std::vector<bool>{false}) << "answered while the box animates out, once";
    Play(0.5);
    EXPECT_FALSE(box->IsShowing());

    Show(Box(0, 0, 0, record));
    Play(0.5);
    box->button_Confirm->Press();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));

    Show(Box(0, 0, 0));
    Play(0.5);
    box->button_Confirm->Press();
    Play(0.5);
    EXPECT_FALSE(box->IsShowing()) << "no callback: it closes all the same";
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(MessageBoxTest, ABoxShownFromAnAnswerStaysUp) {
    InstallScreens();
    // The callback runs inside Answer, after the close was requested, and shows the same box with
    // another title, no cancel button and no callback.
    UIMessageBox* box = Show(Box(0, 0, 0, [](bool) { Show(Box(11, -1, 0)); }));
    Play(0.5);
    box->button_Confirm->Press();
    Play(0.5);
    EXPECT_TRUE(box->IsShowing()) << "the first box's close does not take the second";
    EXPECT_EQ(box->text_Title->text(), "标题");
    box->button_Confirm->Press();
    Play(0.5);
    EXPECT_FALSE(box->IsShowing());
}

TEST_F(MessageBoxTest, TheAnswerArrivesWhenTheTemplateHasNoCloseTweens) {
    std::ifstream file(engine::testing::SampleDataDir() + "/Resources/" + UIMessageBox::Path + ".json");
    nlohmann::json tree = nlohmann::json::parse(file);
    auto& tweens = tree["children"][0]["components"];
    // Only components of the first child whose id is "close" are removed; one without an id reads
    // as an empty string and stays.
    tweens.erase(std::remove_if(tweens.begin(), tweens.end(), [](const auto& c) { return c.value("id", "") == "close"; }),
                 tweens.end());
    // The edited template is put in place before the box is first shown, so that show builds from
    // it.
    engine::AssetTestHooks::Add(UIMessageBox::Path,
                                engine::Template::FromJson(RsLoadManager::CheckAlternaltiveName(UIMessageBox::Path),
                                                           tree.dump()));
    InstallScreens();
    bool answer = false;
    UIMessageBox* box = Show(Box(0, 0, 0, [&](bool v) { answer = v; }));
    Play(0.5);
    box->OnClickConfirm();
    // Without an animation the close hook clears the stored callback during the close itself, so
    // the answer arrives only because Answer took the callback out beforehand.
    EXPECT_TRUE(answer);
    EXPECT_FALSE(box->IsShowing());
    EXPECT_FALSE(box->m_callBack);
}

}  // namespace
