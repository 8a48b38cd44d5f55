// Every screen the game registers, opened on the sample data after a start-up as the app
// makes it, and every screen template the sources name.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/roles/CharacterManager.h"
#include "data/account/GuideManager.h"
#include "data/progression/MainLevelManager.h"
#include "engine/core/Console.h"
#include "engine/core/Loop.h"
#include "engine/platform/ThreadPool.h"
#include "startup/FrameworkController.h"
#include "startup/ScreenLayoutTestKit.h"
#include "startup/StartupTestKit.h"
#include "ui/core/UIManager.h"

namespace {

using startup_test::StartupTest;

/// The game's own sources under src/ and app/, test code left out: *_test.cpp, the test
/// support folders and the fixture headers (a "...Test*.h" without a source beside it).
struct Source {
    // Relative to HD_SOURCE_ROOT; failure messages print it.
    std::string path;
    // The file name without its extension. A header and its source share it, which is how a
    // constant declared in UIA.h is found for a call in UIA.cpp.
    std::string stem;
    std::string text;
};

// Decides by file name and folder, without reading the file. ScreenLayoutTestKit.h, for example,
// has Test in its name and no .cpp beside it, so it counts as a fixture header; with a .cpp of the
// same name it would count as game code.
bool IsTestSource(const std::filesystem::path& p) {
    const std::string name = p.filename().string();
    if (name.ends_with("_test.cpp") || p.string().find("/testing/") != std::string::npos) return true;
    if (p.extension() != ".h" || name.find("Test") == std::string::npos) return false;
    auto cpp = p;
    // replace_extension changes the path it is called on, hence the copy.
    return !std::filesystem::exists(cpp.replace_extension(".cpp"));
}

// Reads the files whole into memory. The order of a directory walk is unspecified, so nothing may
// depend on which source comes first. A missing src or app folder makes the iterator throw.
std::vector<Source> GameSources() {
    std::vector<Source> out;
    for (const char* top : {"src", "app"}) {
        for (const auto& e : std::filesystem::recursive_directory_iterator(std::string(HD_SOURCE_ROOT) + "/" + top)) {
            const auto& p = e.path();
            if (!e.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h") || IsTestSource(p)) continue;
            std::ifstream in(p);
            std::stringstream text;
            text << in.rdbuf();
            out.push_back({std::filesystem::relative(p, HD_SOURCE_ROOT).string(), p.stem().string(), text.str()});
        }
    }
    return out;
}

// The cast is needed because isalnum is undefined for negative values, and the sources contain
// non-ASCII text whose bytes can be negative as char.
bool IdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// A template path constant: `Name = "Prefabs/UI/..."`, `Name[] = "..."` or `X(NAME, "...")`.
struct PathConstant {
    std::string name;
    std::string path;
    // Points into the vector of sources given to the scan, so that vector must outlive the
    // constants and must not grow or move its elements meanwhile.
    const Source* file;
};

// Includes the opening quote, so a match starts at the quote of a literal and not somewhere inside
// a longer string.
constexpr std::string_view UiPrefix = "\"Prefabs/UI/";

/// The template path constants of `src`.
void ScanConstants(const Source& src, std::vector<PathConstant>& constants) {
    const std::string& t = src.text;
    // Works backwards from each path literal to the name before it. For Path = "Prefabs/UI/..." it
    // skips the space, accepts the equals sign, skips the next space and then collects Path.
    for (std::size_t at = t.find(UiPrefix); at != std::string::npos; at = t.find(UiPrefix, at + 1)) {
        const std::size_t end = t.find('"', at + 1);
        const std::string path = t.substr(at + 1, end - at - 1);
        std::size_t i = at;
        while (i > 0 && std::isspace(static_cast<unsigned char>(t[i - 1]))) --i;
        // A literal handed straight to a call follows an opening parenthesis, so it defines no
        // constant and is left to ResolveArgument.
        if (i == 0 || (t[i - 1] != '=' && t[i - 1] != ',')) continue;
        --i;
        while (i > 0 && (std::isspace(static_cast<unsigned char>(t[i - 1])) || t[i - 1] == '[' || t[i - 1] == ']')) --i;
        // From here i is the end of the name and b moves back to its start. Any [] between the
        // name and the equals sign has been stepped over already.
        std::size_t b = i;
        while (b > 0 && IdentChar(t[b - 1])) --b;
        // The name is empty when something else stands before the comma, such as the closing quote
        // of another string in a list; nothing is recorded then.
        if (b < i) constants.push_back({t.substr(b, i - b), path, &src});
    }
}

/// The calls that open a screen by its template path; their first argument is the path.
constexpr std::string_view Openers[] = {"Show",         "ShowOrLog",  "ShowFromRow", "OpenScreen", "TryOpenScreen",
                                        "ShowScreen",   "OpenOrRun",  "Open",        "LoadUI"};

/// The path a call's first argument names: a literal, or a constant of the calling file, of
/// its header, or of the class or namespace it is qualified with.
std::vector<std::string> ResolveArgument(std::string arg, const Source& caller, const std::vector<PathConstant>& constants) {
    while (!arg.empty() && std::isspace(static_cast<unsigned char>(arg.back()))) arg.pop_back();
    // The argument starts with its quote, so the path runs from index 1 up to the next quote.
    if (arg.starts_with(UiPrefix)) return {arg.substr(1, arg.find('"', 1) - 1)};
    // Splits the argument into its identifiers. ResPath::UI::UIB gives ResPath, UI and UIB: the
    // last is the constant's name, and the one before it, UI, is the qualifier.
    std::vector<std::string> parts;
    std::string cur;
    for (char c : arg) {
        if (IdentChar(c)) cur += c;
        else if (!cur.empty()) parts.push_back(std::exchange(cur, {}));
    }
    if (!cur.empty()) parts.push_back(cur);
    // A call without arguments, or a definition such as void UIA::Open(), leaves no identifier and
    // names no path.
    if (parts.empty()) return {};
    const std::string& name = parts.back();
    const std::string qualifier = parts.size() > 1 ? parts[parts.size() - 2] : "";
    std::vector<std::string> out;
    for (const PathConstant& c : constants) {
        if (c.name != name) continue;
        // Many classes have a constant called Path, so the name alone does not settle it. Without
        // a qualifier the constant must come from a file with the caller's stem. With one, the
        // file must bear the qualifier's name or declare it. The trailing space in the searched
        // text keeps UI from matching class UIHud, and a forward declaration such as class UI;
        // does not match either.
        const bool near = qualifier.empty() ? c.file->stem == caller.stem
                                            : c.file->stem == qualifier ||
                                                  c.file->text.find("class " + qualifier + " ") != std::string::npos ||
                                                  c.file->text.find("struct " + qualifier + " ") != std::string::npos ||
                                                  c.file->text.find("namespace " + qualifier + " ") != std::string::npos;
        // Several constants can fit, and all of their paths are returned instead of a guess at
        // one.
        if (near) out.push_back(c.path);
    }
    return out;
}

/// Every template path the sources hand to a screen opener, with where.
std::map<std::string, std::string> OpenedPaths(const std::vector<Source>& sources, const std::vector<PathConstant>& constants) {
    // emplace keeps the first entry for a path, so the value is the first source found to open it,
    // even when others do too.
    std::map<std::string, std::string> out;
    for (const Source& src : sources) {
        const std::string& t = src.text;
        for (std::string_view op : Openers) {
            // With the parenthesis included, Show( does not match inside ShowOrLog(.
            const std::string call = std::string(op) + "(";
            for (std::size_t at = t.find(call); at != std::string::npos; at = t.find(call, at + 1)) {
                // Skips a match that is the tail of a longer name. OpenScreen( also occurs inside
                // TryOpenScreen(, which has its own entry in the list.
                if (at > 0 && IdentChar(t[at - 1])) continue;
                std::size_t i = at + call.size();
                // Commas inside nested parentheses or braces belong to the argument: for
                // Show(Pick(a, b), 1) the text collected is Pick(a, b). Reading stops at the first
                // comma or closing parenthesis at depth 0.
                int depth = 0;
                std::string arg;
                for (; i < t.size(); ++i) {
                    const char c = t[i];
                    if ((c == ',' || c == ')') && depth == 0) break;
                    if (c == '(' || c == '{') ++depth;
                    if (c == ')' || c == '}') --depth;
                    arg += c;
                }
                // Parameter lists of declarations pass through here as well. They yield a path
                // only if their last identifier happens to be a known constant, and a variable
                // handed to an opener yields none.
                for (const std::string& path : ResolveArgument(arg, src, constants))
                    out.emplace(path, src.path);
            }
        }
    }
    return out;
}

// What one opening of a screen left behind: the error and exception lines logged meanwhile, and
// the text of an exception if one was thrown.
struct Opening {
    std::string path;
    std::vector<std::string> errors;
};

/// A logged line without its call stack and colour markup.
std::string FirstLine(const std::string& text) {
    // Without a line break find gives npos, and substr then takes the whole text.
    std::string line = text.substr(0, text.find('\n'));
    // Turns <color=green>StartUp</color> into StartUp. The closing tag has 8 characters, and it is
    // looked for separately because a text of several lines can have it on a later line.
    if (line.starts_with("<color=")) line.erase(0, line.find('>') + 1);
    if (line.ends_with("</color>")) line.resize(line.size() - 8);
    return line;
}

class ScreenSweepTest : public StartupTest {
protected:
    /// The home page after the first stage was won, as a later launch of the app shows it.
    void StartAtHome() {
        // The progress is recorded between the first launch and the restart, so that the second
        // start-up finds it and leads to the home page. The last assert confirms that it did.
        Launch();
        GuideManager::Instance().SaveGuide(1102);
        MainLevelManager::Instance().FinishLevel(100001);
        engine::Loop::Step(1.0 / 30);
        FrameworkController::Instance().RestartGame();
        ASSERT_TRUE(LoadingEnds());
        ASSERT_TRUE(Showing("Prefabs/UI/MainMenu/Canvas_MainMenu"));
    }
    // Before each frame the thread pool gets a short while to become idle, so that work it has
    // finished can be taken up by that frame. Five frames advance the game by 5/30 of a second.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::ThreadPool::WaitIdleFor(0.05);
            engine::Loop::Step(1.0 / 30);
        }
    }
    // Reads the whole console, so the lines are those since the last ClearLines, which Open calls
    // first. Warnings are not counted.
    static std::vector<std::string> ErrorsSince() {
        std::vector<std::string> out;
        for (const auto& l : engine::Console::Lines())
            if (l.type == engine::LogType::Error || l.type == engine::LogType::Exception)
                out.push_back(FirstLine(l.text));
        return out;
    }
    /// The screens that show now.
    static std::set<std::string> ShowingScreens() {
        std::set<std::string> out;
        UIManager& ui = UIManager::Instance();
        // A registered screen may have no instance yet, in which case GetUIByName gives null; such
        // a screen does not show.
        for (const auto& [path, cls] : ui.RegisteredScreens())
            if (auto* s = ui.GetUIByName(path); s && s->IsShowing()) out.insert(path);
        return out;
    }
    /// Closes what shows beyond `keep`, at once.
    static void CloseAllBut(const std::set<std::string>& keep) {
        // ShowingScreens returns a set of its own, so closing a screen during the loop does not
        // disturb the iteration.
        for (const std::string& path : ShowingScreens())
            if (!keep.contains(path)) UIManager::Instance().Close(path, false, false, true);
        Frames(2);
    }
    /// Opens `path` with no arguments and lets its opening play out; then the findings of
    /// the layout check on it, and what it left shown is closed.
    static std::vector<startup_test::LayoutFinding> OpenForLayout(const std::string& path,
                                                                  const std::set<std::string>& home,
                                                                  const UIManager::ShowArgs& args = {}) {
        UIManager& ui = UIManager::Instance();
        std::vector<startup_test::LayoutFinding> findings;
        auto* shown = ui.Show(path, args);
        // These frames come before the first look at settling, so that an opening which starts its
        // tweens a little late is not taken for finished.
        Frames(5);
        // Until its opening tweens end and no cover holds taps off (a screen that flies out
        // on its own holds one).
        const auto settling = [&ui] {
            auto* cover = ui.GetUIByName(GuideManager::ClickMaskPath);
            return ui.AnimationsInFlight() > 0 || (cover && cover->IsShowing());
        };
        // Waits at most 60 frames, two seconds of game time. A screen whose tweens go on for ever
        // is checked as it then stands instead of hanging the test.
        for (int i = 0; i < 60 && settling(); ++i) Frames(1);
        // A screen that did not open, or that closed itself again, has nothing to check and gives
        // no findings.
        if (shown && shown->IsShowing()) findings = startup_test::ScreenLayout::Check(shown->SceneObjectInstance());
        ui.Close(path, false, false, true);
        // Opening a screen may bring up others. They are closed too, because they would cover the
        // controls of the next screen.
        CloseAllBut(home);
        return findings;
    }
    /// Opens `path` with no arguments, lets it show, closes it; the error lines meanwhile.
    static Opening Open(const std::string& path) {
        // Drops the lines of earlier screens, so that the errors collected below belong to this
        // opening.
        engine::Console::ClearLines();
        Opening o{path, {}};
        UIManager& ui = UIManager::Instance();
        // An exception becomes one more error line under this screen's name, and the sweep can go
        // on to the next screen.
        try {
            ui.Show(path);
            Frames(5);
            ui.Close(path, false, true, true);
            Frames(5);
        } catch (const std::exception& e) {
            o.errors.push_back(std::string("thrown: ") + e.what());
        }
        // Collected after the catch, so lines logged before an exception are kept as well.
        for (auto& e : ErrorsSince()) o.errors.push_back(std::move(e));
        return o;
    }
};

// Checks the text scan on four made-up sources, so that a mistake in it shows up here and not as a
// gap in the test over the real sources.
TEST(ScreenSweepScan, FindsThePathsHandedToOpenersDirectlyOrThroughTheirConstants) {
    const std::vector<Source> sources = {
        {"src/screens/UIA.h", "UIA",
         "class UIA {\n    static constexpr const char* Path = \"Prefabs/UI/Set/Canvas_Set\";\n"
         "    static constexpr const char* CellPath = \"Prefabs/UI/Set/Element_ChooseItem\";\n};\n"},
        {"src/screens/UIA.cpp", "UIA",
         "void UIA::Open() { UIManager::Instance().Show(Path, {1}); }\n"
         "void UIA::Fill() { SpawnManager::Instance().CreatePool(CellPath, \"UI\", 4); }\n"},
        {"src/data/ResPath.h", "ResPath",
         "#define LIST X(UIB, \"Prefabs/UI/Score/Canvas_Score\") X(UIUNUSED, \"Prefabs/UI/Set/Canvas_RedemptionCode\")\n"
         "class ResPath {\n    class UI {\n    };\n};\n"},
        {"src/screens/Other.cpp", "Other",
         "void Go() {\n    ShowOrLog(ResPath::UI::UIB, \"Other\");\n    UIHud::TryOpenScreen(UIA::Path);\n"
         "    OpenScreen(\"Prefabs/UI/PiggyBank/Canvas_PiggyBank\", {});\n    ExComParts::Show(recTrans_Path, true);\n}\n"},
    };
    // The constants of all sources are gathered before any call is resolved, since a call may name
    // a constant from another file.
    std::vector<PathConstant> constants;
    for (const Source& s : sources) ScanConstants(s, constants);
    std::set<std::string> opened;
    for (const auto& [path, where] : OpenedPaths(sources, constants)) opened.insert(path);
    // Canvas_Set is reached twice, by the bare Path in UIA.cpp and by UIA::Path in Other.cpp, and
    // appears once. CellPath goes to CreatePool, which is no opener, and UIUNUSED is not opened at
    // all. recTrans_Path is an identifier of its own, not the constant Path, so it adds nothing.
    EXPECT_EQ(opened, (std::set<std::string>{"Prefabs/UI/Set/Canvas_Set", "Prefabs/UI/Score/Canvas_Score", "Prefabs/UI/PiggyBank/Canvas_PiggyBank"}));
}

/// The lines a screen logs when it is opened bare from the home page: those that need
/// arguments say so, with what they need; the others say why the line is right.
struct ExpectedLines {
    const char* path;
    // Each entry is compared as a part of the logged line, so text around it does not matter.
    std::vector<std::string> lines;
    const char* why;
};

const std::vector<ExpectedLines>& OpenedBare() {
    // Static, so the rows keep their addresses and the tests can hold pointers to them.
    static const std::vector<ExpectedLines> table = {
        {"Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceChooseFragPopup",
         {"Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceChooseFragPopup: shown without a level of the instance"},
         "a level of the fragment instance"},
        {"Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceSuccess",
         {"UICharFragInstanceSuccess: no chosen fragment for level 0; nothing credited"}, "the level won"},
        {"Prefabs/UI/CombinationActivity/Canvas_CombinationActivityFruitSlot",
         {"Prefabs/UI/CombinationActivity/Canvas_CombinationActivityFruitSlot: shown without an activity"}, "its activity"},
        {"Prefabs/UI/CombinationActivity/Canvas_CombinationActivityNormal",
         {"Prefabs/UI/CombinationActivity/Canvas_CombinationActivityNormal: shown without an activity"}, "its activity"},
        {"Prefabs/UI/CombinationActivity/Canvas_CombinationActivityNormalByDay",
         {"Prefabs/UI/CombinationActivity/Canvas_CombinationActivityNormalByDay: shown without an activity"}, "its activity"},
        {"Prefabs/UI/CombinationActivity/Canvas_CombinationActivityWheelSlot",
         {"Prefabs/UI/CombinationActivity/Canvas_CombinationActivityWheelSlot: shown without an activity"}, "its activity"},
        {"Prefabs/UI/CombinationActivity/Canvas_CombinationActivityTrialWin",
         {"UICombinationActivityTrialWin: shown without its trial and battle"}, "the trial and battle won"},
        {"Prefabs/UI/Common/Canvas_MessageBox", {"UIMessageBox: expects a UIMessageBoxParameter"}, "the box's texts"},
        {"Prefabs/UI/Common/Canvas_NetLoading", {"UINetLoading: expects [title language id, message language id]"},
         "its texts"},
        {"Prefabs/UI/DebuffInstance/Canvas_DebuffInstanceBuffInfo",
         {"UIDebuffInstanceBuffInfo: no level given in today's list"}, "a level of today's list"},
        {"Prefabs/UI/DebuffInstance/Canvas_DebuffInstanceResultSuccess",
         {"UIDebuffInstanceResultSuccess: level 0 was not booked; nothing credited"}, "the level won"},
        {"Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceAid",
         {"RoleTypeConfig 没有ID:0", "UIExpeditionInstanceAid: opened without a role id"}, "the aiding role"},
        {"Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceWin",
         {"UIExpeditionInstanceWin: no level for point (none)"}, "the map point won"},
        {"Prefabs/UI/RecruitNew/Canvas_NewRoleUnlock", {"UINewRoleUnlock: item ? names no role"}, "the role's item"},
        {"Prefabs/UI/Shop/Canvas_BuyPopup",
         {"VideoResourcesConfig 没有ID:0", "Prefabs/UI/Shop/Canvas_BuyPopup: resource row 0 has no advert offer"},
         "the resource row offered"},
        {"Prefabs/UI/Shop/Canvas_BuyPopup_Iap",
         {"IapForResourcesNotEnoughConfig 没有ID:0", "UIBuyPopup_Iap: no offer row 0"}, "the offer row"},
        {"Prefabs/UI/CombinationActivity/Canvas_RareItemGot", {"UIRareItemGot: opened without an item id"}, "the item got"},
        {"Prefabs/UI/Common/Canvas_CharacterSkillPreview", {"UICharacterSkillPreview: opened without a role id"},
         "the role whose skills play"},
        {"Prefabs/UI/Common/Canvas_RoleInfo", {"UIRoleInfo: opened without a role id"}, "the role shown"},
        {"Prefabs/UI/MainBattle/Canvas_MainResultSuccess", {"UIMainResultSuccess: opened without a main battle"},
         "the won battle it books"},
        {"Prefabs/UI/OpenFunc/Canvas_OpenFunc", {"UIOpenFunc: opened without a feature id"}, "the feature unlocked"},
        {"Prefabs/UI/Qihuo/Canvas_QiHuoItemShell", {"UIQiHuoItemShell: opened without a goods id"}, "the goods sold"},
        {"Prefabs/UI/RecruitNew/Canvas_DanchouPopupNew", {"UIDanchouPopupNew: opened without a drawn item id"},
         "the item drawn"},
        {"Prefabs/UI/Role/Canvas_AdvancedRoleLevelChild",
         {"Prefabs/UI/Role/Canvas_AdvancedRoleLevelChild: opened without a role id"}, "the role shown"},
        {"Prefabs/UI/Role/Canvas_EquipmentMain", {"UIEquipmentMain: opened without a role id"}, "the role equipped"},
        {"Prefabs/UI/Role/Canvas_PassiveSkillConfirm", {"UIPassiveSkillConfirm: opened without a role id"},
         "the role and its passive skill"},
        {"Prefabs/UI/Role/Canvas_RoleLevelChild", {"Prefabs/UI/Role/Canvas_RoleLevelChild: opened without a role id"},
         "the role shown"},
        {"Prefabs/UI/Role/Canvas_RoleLevelChildStarup", {"UIRoleLevelChildStarup: opened without a role id"},
         "the role ranked up"},
        {"Prefabs/UI/Role/Canvas_SkillEvolution", {"UISkillEvolution: opened without a role id"}, "the role evolved"},
        {"Prefabs/UI/Role/Canvas_SkillEvolutionInfo",
         {"Prefabs/UI/Role/Canvas_SkillEvolutionInfo: opened without a role id"}, "the role and its evolution level"},
        {"Prefabs/UI/Role/Canvas_SkillEvolutionInfoNewSkill",
         {"Prefabs/UI/Role/Canvas_SkillEvolutionInfoNewSkill: opened without a role id"},
         "the role and its evolution level"},
        {"Prefabs/UI/Shop/Canvas_BuyPopupToShop", {"UIBuyPopupToShop: opened without an item id"}, "the item short"},
        {"Prefabs/UI/House/Canvas_HoseLevelup", {"HouseConfig 没有ID:0"},
         "nothing: at level 1 the house looks up the level before it, which the table does not have"},
    };
    return table;
}

// Compares in both directions. An error line that the table does not allow for its screen fails,
// and so does a table entry whose line no longer appears, which keeps the table from going stale.
TEST_F(ScreenSweepTest, EveryRegisteredScreenOpensWithoutArgumentsAndClosesWithoutAnError) {
    StartAtHome();
    std::map<std::string, const ExpectedLines*> expected;
    for (const ExpectedLines& e : OpenedBare()) expected.emplace(e.path, &e);
    std::set<std::pair<std::string, std::string>> seen;
    // The paths are copied out first, so the loop that opens screens does not run over the
    // manager's own registry.
    std::vector<std::string> paths;
    // Screens of other tests' fixtures, when they ran in this process before, are not the game's.
    for (const auto& [path, cls] : UIManager::Instance().RegisteredScreens())
        if (path.starts_with("Prefabs/")) paths.push_back(path);
    for (const std::string& path : paths) {
        const Opening o = Open(path);
        const auto it = expected.find(path);
        for (const std::string& line : o.errors) {
            const std::string* match = nullptr;
            if (it != expected.end())
                for (const std::string& allowed : it->second->lines)
                    if (line.find(allowed) != std::string::npos) match = &allowed;
            // Noted under the table's text, not the logged line, because the loop below looks it
            // up by the table's text.
            if (match) seen.emplace(path, *match);
            else ADD_FAILURE() << path << " logged: " << line;
        }
    }
    for (const ExpectedLines& e : OpenedBare()) {
        // Catches a table row whose screen was renamed or removed. Every line of a row must have
        // been seen: Canvas_BuyPopup, for instance, has to log both of its lines.
        EXPECT_TRUE(UIManager::Instance().RegisteredScreens().contains(e.path)) << e.path;
        for (const std::string& line : e.lines)
            EXPECT_TRUE(seen.contains({e.path, line})) << e.path << " no longer logs \"" << line << "\" (it needs " << e.why << ")";
    }
}

/// Controls a finger does not reach on a screen opened from the home page, each with why.
struct UnreachedControl {
    const char* screen;
    // The path below the screen's root, written as LayoutFinding::control gives it, since the two
    // are compared for equality.
    const char* control;
    const char* why;
};

const std::vector<UnreachedControl>& Unreached() {
    // Empty, so at present each finding of the layout check is a failure.
    static const std::vector<UnreachedControl> table = {};
    return table;
}

std::string Describe(const std::string& screen, const startup_test::LayoutFinding& f) {
    using Kind = startup_test::LayoutFinding::Kind;
    // Reads, for example, as the screen's path, then Off lies off the screen at (1240, 960). The
    // detail already begins with the word at, or with a tap at for a covered control.
    return screen + ": " + f.control + (f.kind == Kind::OffScreen ? " lies off the screen " : " is covered: ") +
           f.detail;
}

TEST_F(ScreenSweepTest, EveryShownControlLiesOnTheScreenAndTakesATapAtItsCentre) {
    using NuvoFramework::UI::Base::UINodeTypeEnum;
    StartAtHome();
    UIManager& ui = UIManager::Instance();
    // Each screen as a returning player sees it over the home page: the guides done, the
    // home's own pop-ups dismissed.
    for (const auto& [group, ids] : GuideManager::Instance().TutorialData)
        for (int id : ids) GuideManager::Instance().SaveGuide(id);
    // The home page is what shows on the Normal and Fixed layers. Whatever shows on another layer
    // is closed just below, and this set then says what must stay open between screens.
    std::set<std::string> home;
    for (const std::string& path : ShowingScreens()) {
        const UINodeTypeEnum layer = ui.GetUIByName(path)->CurrentUIType().uiNodeType;
        if (layer == UINodeTypeEnum::Normal || layer == UINodeTypeEnum::Fixed) home.insert(path);
    }
    CloseAllBut(home);
    // Keyed by screen and control together, because controls on different screens may share a
    // name.
    std::map<std::pair<std::string, std::string>, const UnreachedControl*> expected;
    for (const UnreachedControl& u : Unreached()) expected.emplace(std::make_pair(u.screen, u.control), &u);
    std::set<const UnreachedControl*> seen;
    // Sorts the findings of one screen: a listed control is marked as seen, and one that is not
    // listed fails the test with its position or with what covers it.
    const auto judge = [&](const std::string& path, const std::vector<startup_test::LayoutFinding>& findings) {
        for (const auto& f : findings) {
            const auto it = expected.find({path, f.control});
            if (it != expected.end()) seen.insert(it->second);
            else ADD_FAILURE() << Describe(path, f);
        }
    };
    // The home screens are checked where they stand, before other screens open over them.
    for (const std::string& path : home)
        judge(path, startup_test::ScreenLayout::Check(ui.GetUIByName(path)->SceneObjectInstance()));
    std::vector<std::string> paths;
    // Home screens are left out because OpenForLayout closes the screen it was given, which would
    // take away the page that the others open over.
    for (const auto& [path, cls] : ui.RegisteredScreens())
        if (path.starts_with("Prefabs/") && !home.contains(path)) paths.push_back(path);
    for (const std::string& path : paths) judge(path, OpenForLayout(path, home));
    // The role pages again, filled with a role the player holds.
    const auto& roles = CharacterManager::Instance().GetRoleInfoList();
    // The pages below take the first role of the list, and front() on an empty one is undefined.
    ASSERT_FALSE(roles.empty());
    // Opened without a role id, these six log an error, as the table of bare openings records. The
    // first pass may thus have seen them unfilled, and controls that depend on a role are checked
    // here.
    for (const char* path : {"Prefabs/UI/Common/Canvas_RoleInfo", "Prefabs/UI/Role/Canvas_RoleLevelChild",
                             "Prefabs/UI/Role/Canvas_AdvancedRoleLevelChild", "Prefabs/UI/Role/Canvas_EquipmentMain",
                             "Prefabs/UI/Role/Canvas_RoleLevelChildStarup", "Prefabs/UI/Role/Canvas_SkillEvolution"})
        judge(path, OpenForLayout(path, home, {roles.front()->roleId}));
    for (const UnreachedControl& u : Unreached())
        EXPECT_TRUE(seen.contains(&u)) << u.screen << ": " << u.control << " is reached now (it was not: " << u.why
                                       << "); take it off the list";
}

/// Openings that may stay a logged line: screens that cannot be built here, with why.
const std::map<std::string, std::string> OnlyLogged = {};

// Compares the source text with the running registry, so a screen that is opened somewhere but was
// not registered is found without playing up to that place.
TEST_F(ScreenSweepTest, EveryTemplatePathTheSourcesOpenIsARegisteredScreen) {
    Launch();
    const std::vector<Source> sources = GameSources();
    // Without this a wrong root folder would give few or no sources, no paths to check, and a test
    // that passes without having looked at anything.
    ASSERT_GT(sources.size(), 100u) << HD_SOURCE_ROOT;
    std::vector<PathConstant> constants;
    for (const Source& s : sources) ScanConstants(s, constants);
    const auto& registered = UIManager::Instance().RegisteredScreens();
    std::set<std::string> loggedSeen;
    // Holds the paths that can be read from the text. An opener that is given a variable adds
    // nothing here, so such calls are not checked.
    const auto opened = OpenedPaths(sources, constants);
    for (const auto& [path, where] : opened) {
        if (registered.contains(path)) continue;
        if (OnlyLogged.contains(path)) {
            loggedSeen.insert(path);
            continue;
        }
        ADD_FAILURE() << path << " is opened as a screen (" << where << ") but no screen is registered under it";
    }
    // Keeps the exceptions current: an entry must go once its screen is registered or once no
    // source opens it any more.
    for (const auto& [path, why] : OnlyLogged) {
        EXPECT_FALSE(registered.contains(path)) << path << " is built now: take it off the list";
        EXPECT_TRUE(loggedSeen.contains(path)) << path << " is opened nowhere any more";
    }
}

}  // namespace
