/*
 * Opens and closes screens by template path: a first showing loads the template, makes its screen
 * object, puts it under the layer its type names and keeps it in a table until it is destroyed.
 * Pop-ups also go into a list, and stacked ones onto a stack, so that closing one can bring back
 * the one below. A pop-up's close is queued first and finished when its tweens end, while a count
 * of running animations keeps input off. `Install` must come first, since loading needs the root
 * canvas and the registered paths.
 */
#include "ui/core/UIManager.h"

#include <algorithm>
#include <exception>

#include "data/activities/ActivityServerRows.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/UiRect.h"
#include "framework/FrameworkConfig.h"
#include "framework/GameDriver.h"
#include "framework/GameException.h"
#include "framework/InputControlManager.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "framework/UISeam.h"
#include "resources/script/HotfixScreenPaths.h"
#include "resources/script/InterpreterScriptCall.h"
#include "ui/AnimationManager.h"
#include "ui/core/EngineHelper.h"
#include "ui/core/ScreenServices.h"
#include "ui/core/UIClassRegistry.h"
#include "ui/core/UIMaskManager.h"
#include "ui/core/UIModelBehavior.h"
#include "ui/core/UISysDefine.h"

using NuvoFramework::UI::Base::UINodeTypeEnum;
using NuvoFramework::UI::Base::UIShowModeEnum;
using NuvoFramework::UI::Base::UIType;

namespace {

/// The name the logs give the game's own compiled code.
constexpr const char* kGameModule = "housedefence";

const NuvoFramework::FrameworkConfig& Config() { return NuvoFramework::FrameworkConfig::Instance(); }

void SetInput(bool on) { InputControlManager::Instance()->SetIsEnable(on); }

template <class T>
T* Below(engine::Transform* root, const char* name) {
    return root ? EngineHelper::GetTheChildNodeComponetScripts<T>(root, name) : nullptr;
}

}  // namespace

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

// The order matters: the root comes first because the fade image, camera, scaler and event system
// are looked up beneath it, and `ScreenCheck` needs both the camera and the scaler.
void UIManager::Install() {
    _allRegisterUIDict.clear();
    _developerScreens.clear();
    _stackCurrentUI.clear();
    _listCurrentPopupShowUIs.clear();
    _listCurrentPopupShowUIs.reserve(16);
    _dictLoadedAllUIs.clear();
    ++_generation;
    _animsInFlight = 0;
    FindRoot();
    FindFadeImage();
    UIMaskManager::Instance().Install();
    UICam = Below<engine::Camera>(TransRoot.get(), "UICamera");
    CanvasScaler = TransRoot ? TransRoot->gameObject()->GetComponent<engine::CanvasScaler>() : nullptr;
    if (engine::Camera* cam = UICam.get())
        oldPix = {static_cast<float>(cam->pixelWidth()), static_cast<float>(cam->pixelHeight())};
    ScreenCheck();
    // The manager and its scaler are looked up on each call, and nothing is answered when either
    // is gone, so the function may outlive both.
    UISeam::SetRootCanvasScaler([]() -> std::optional<UISeam::CanvasScalerValues> {
        if (!UIManager::HasInstance()) return std::nullopt;
        engine::CanvasScaler* s = UIManager::Instance().CanvasScaler.get();
        if (!s) return std::nullopt;
        return UISeam::CanvasScalerValues{static_cast<int>(s->screenMatchMode), s->matchWidthOrHeight,
                                          s->referenceResolution};
    });
    if (TransRoot) engine::KeepAcrossScenes(TransRoot->gameObject());
    CurEventSystem = Below<engine::EventSystem>(TransRoot.get(), "EventSystem");
    // Removing the previous key first keeps a second `Install` from adding a second watcher.
    GameDriver::Instance()->UpdateEventHandler.Remove(_layoutWatchKey);
    _layoutWatchKey = GameDriver::Instance()->UpdateEventHandler.Add([] {
        if (UIManager::HasInstance()) UIManager::Instance().LayoutWatch();
    });
    ScreenServices::RegistFunctionCallFun() = [](const std::string& path, const std::string& className) {
        UIManager::Instance().RegistFunctionCallFun(path, className);
    };
    ScreenServices::Close() = [](const std::string& path, bool isDestroy, bool useAnim, bool force) {
        UIManager::Instance().Close(path, isDestroy, useAnim, force);
    };
    ScreenServices::SetMaskWindow() = [](engine::SceneObject* ui, NuvoFramework::UI::Base::UITransparentEnum t) {
        UIMaskManager::Instance().SetMaskWindow(ui, t);
    };
    ScreenServices::CancelMaskWindow() = [] { UIMaskManager::Instance().CancelMaskWindow(); };
    ActivityServerRows::IsRegisteredScreen = [](const std::string& path) {
        return UIManager::HasInstance() && UIManager::Instance().IsRegisteredScreen(path);
    };
    RegisterScreenClasses();
    _installed = true;
}

// Takes the tagged canvas of the scene, else loads the template, which needs `LoadResourceFunc` to
// be set beforehand, and tags it so that a later search finds it. Without a root every layer stays
// null and `LoadUI` gives up.
void UIManager::FindRoot() {
    engine::SceneObject* root = engine::SceneObject::FindWithTag(UISysDefine::SYS_TAG_ROOTCANVAS);
    // Our scenes are built in code: the root canvas comes from its template when the scene has none.
    if (!root && LoadResourceFunc) root = LoadResourceFunc(RootCanvasTemplate);
    if (root && !root->CompareTag(UISysDefine::SYS_TAG_ROOTCANVAS)) root->SetTag(UISysDefine::SYS_TAG_ROOTCANVAS);
    TransRoot = root ? root->transform() : nullptr;
    if (!root) Log::Error("UIManager: no root canvas tagged " + std::string(UISysDefine::SYS_TAG_ROOTCANVAS), LogColor::red);
    auto layer = [&](const char* name) { return TransRoot ? EngineHelper::FindTheChildNode(TransRoot.get(), name) : nullptr; };
    TransNormal = layer(UISysDefine::SYS_TAG_NORMALCANVAS);
    TransFixed = layer(UISysDefine::SYS_TAG_FIXEDCANVAS);
    TransPopUp = layer(UISysDefine::SYS_TAG_POPUPCANVAS);
    TransGlobal = layer(UISysDefine::SYS_TAG_GLOBALCANVAS);
    auto rect = [](const engine::Ref<engine::Transform>& t) { return t ? dynamic_cast<engine::UiRect*>(t.get()) : nullptr; };
    RectransRoot = rect(TransRoot);
    RectransNormal = rect(TransNormal);
    RectransFixed = rect(TransFixed);
    RectransPopUp = rect(TransPopUp);
    RectransGlobal = rect(TransGlobal);
}

// The image is left inactive and letting touches through. A missing one is only logged; `ShowFade`
// and `HideFade` then run their callbacks at once.
void UIManager::FindFadeImage() {
    _fadeImage = Below<engine::Image>(TransRoot.get(), "Image_fadeBG");
    engine::Image* image = _fadeImage.get();
    if (!image) {
        Log::Warning("Image_fadeBG 未定义", LogColor::yellow);
        Log::Error("Image_fadeBG 错误", LogColor::red);
        return;
    }
    if (!image->gameObject()->IsActiveInTree()) Log::Warning("Image_fadeBG 未启用", LogColor::yellow);
    image->SetRaycastTarget(false);
    image->gameObject()->SetActive(false);
}

void UIManager::RegisterScreenClasses() {
    for (const UIClassRegistry::Entry& e : UIClassRegistry::All())
        if (e.registSystem) e.registSystem(e.FullName());
    // Script screens registered their paths when the script environment loaded.
    for (const auto& [className, path] : HotfixScreenPaths::All()) RegistFunctionCallFun(path, className);
}

// Sets 1 when the screen is proportionally wider than the reference and 0 otherwise. With a 720 by
// 1280 reference the ratio is 0.5625: a 1080 by 1920 screen has the same ratio and gets 0, while
// 1536 by 2048 has 0.75 and gets 1. Zero heights are turned away first, since both ratios divide
// by a height.
void UIManager::ScreenCheck() {
    engine::CanvasScaler* scaler = CanvasScaler.get();
    engine::Camera* cam = UICam.get();
    if (!scaler || !cam || cam->pixelHeight() == 0 || scaler->referenceResolution.y == 0) return;
    const float screen = static_cast<float>(cam->pixelWidth()) / static_cast<float>(cam->pixelHeight());
    const float reference = scaler->referenceResolution.x / scaler->referenceResolution.y;
    scaler->matchWidthOrHeight = screen > reference ? 1.0f : 0.0f;
}

void UIManager::LayoutWatch() {
    engine::Camera* cam = UICam.get();
    if (!cam) return;
    const engine::Vector2 pix{static_cast<float>(cam->pixelWidth()), static_cast<float>(cam->pixelHeight())};
    if (pix.x != oldPix.x || pix.y != oldPix.y) ScreenCheck();
}

// Closes the screens before clearing the tables, so that their hooks still run: first the stack,
// without destroying, then the loaded screens, newest first and destroying them.
void UIManager::Uninstall() {
    GameDriver::Instance()->UpdateEventHandler.Remove(_layoutWatchKey);
    _layoutWatchKey = {};
    UIMaskManager::Instance().MaskEnableEventHandler = nullptr;
    while (!_stackCurrentUI.empty()) {
        // When `Close` leaves the stack as long as it was, the entry is dropped by hand; otherwise
        // the loop would never end.
        const std::size_t before = _stackCurrentUI.size();
        Screen top = _stackCurrentUI.back();
        Close(top->AssetsName(), false, false, true);
        if (_stackCurrentUI.size() == before) _stackCurrentUI.pop_back();
    }
    while (!_dictLoadedAllUIs.empty()) {
        // Copied, because `Close` erases the table entry that holds the string.
        const std::string path = _dictLoadedAllUIs.back().first;
        const std::size_t before = _dictLoadedAllUIs.size();
        Close(path, true, false, true);
        if (_dictLoadedAllUIs.size() == before) _dictLoadedAllUIs.pop_back();
    }
    _allRegisterUIDict.clear();
    _stackCurrentUI.clear();
    _listCurrentPopupShowUIs.clear();
    _dictLoadedAllUIs.clear();
    _toCloseStackUI.clear();
    _toRecoverStackUI.clear();
    TransRoot = TransNormal = TransFixed = TransPopUp = TransGlobal = nullptr;
    RectransRoot = RectransNormal = RectransFixed = RectransPopUp = RectransGlobal = nullptr;
    DelHideCallBack.Clear();
    LoadResourceFunc = nullptr;
    ++_generation;
    // The raised generation makes outstanding end callbacks do nothing, so the input they would
    // have given back is given back here.
    if (_installed && _animsInFlight > 0) SetInput(true);
    _animsInFlight = 0;
    _installed = false;
    engine::Resources::UnloadUnusedAssets();
}

// A repeat by the same class is silent; another class for a taken path changes nothing and raises
// `RegistrationIgnored`.
void UIManager::RegistFunctionCallFun(const std::string& uiPathName, const std::string& className) {
    if (uiPathName.empty()) return;
    const auto [it, added] = _allRegisterUIDict.emplace(uiPathName, className);
    if (!added && it->second != className) UIClassRegistry::RegistrationIgnored().Invoke(uiPathName, it->second, className);
}

// `ShowFromRow` and `IsRegisteredScreen` refuse a listed path, while `Show` does not look at the
// list.
void UIManager::RegistDeveloperScreen(const std::string& uiPathName) {
    if (!uiPathName.empty()) _developerScreens.insert(uiPathName);
}

bool UIManager::IsRegisteredScreen(const std::string& path) const {
    // Script screens are the developers' hot-fix tools, never a screen the server may name.
    for (const auto& [className, scriptPath] : HotfixScreenPaths::All())
        if (scriptPath == path) return false;
    return !_developerScreens.contains(path) && _allRegisterUIDict.contains(path);
}

UIManager::Screen UIManager::FindLoaded(const std::string& uiName) const {
    for (const auto& [path, ui] : _dictLoadedAllUIs)
        if (path == uiName) return ui;
    return nullptr;
}

void UIManager::RemoveLoaded(const std::string& uiName) {
    std::erase_if(_dictLoadedAllUIs, [&](const auto& e) { return e.first == uiName; });
}

UIManager::IBaseUI* UIManager::GetUIByName(const std::string& name) const { return FindLoaded(name).get(); }

engine::Image* UIManager::MaskImage() const { return UIMaskManager::Instance().Mask(); }

engine::Transform* UIManager::LayerNode(UINodeTypeEnum type) const {
    switch (type) {
        case UINodeTypeEnum::Normal: return TransNormal.get();
        case UINodeTypeEnum::Fixed: return TransFixed.get();
        case UINodeTypeEnum::PopUp: return TransPopUp.get();
        case UINodeTypeEnum::Global: return TransGlobal.get();
    }
    return nullptr;
}

// An override found for the path replaces the screen's type as a whole; no fields are merged. The
// result is a copy, so changing it does not alter the screen.
UIType UIManager::EffectiveType(IBaseUI& ui) const {
    std::shared_ptr<UIType> over = NuvoFramework::UI::Base::UIModelBehavior::Instance().GetBehavior(ui.AssetsName());
    return over ? *over : ui.CurrentUIType();
}

namespace {

// Loaded on its own, a screen's root canvas was laid over the screen at the screen's scale;
// under its layer it fills the layer, as every screen's template asks.
void FillLayer(engine::SceneObject* instance) {
    auto* rect = dynamic_cast<engine::UiRect*>(instance->transform());
    if (!rect) return;
    // Anchors from (0, 0) to (1, 1) with a zero size offset make the rect as large as its parent,
    // whatever size that has.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeOffset({0, 0});
    rect->SetAnchorPosition({0, 0});
    rect->SetLocalRotation(engine::Quaternion());
    rect->SetLocalScale({1, 1, 1});
}

}  // namespace

// Null means an unregistered path, no root canvas or no screen class; a missing loader or template
// and a failing `Initialize` throw instead. The screen enters the table only at the end, so a
// failed load leaves no entry and the next `Show` tries again.
UIManager::Screen UIManager::LoadUI(const std::string& uiName) {
    // Paths also come from config rows: only a path a screen registered is ever loaded.
    auto it = _allRegisterUIDict.find(uiName);
    if (it == _allRegisterUIDict.end()) {
        Log::Error(uiName + "UI 脚本加载失败", LogColor::red);
        return nullptr;
    }
    engine::SceneObject* instance = LoadResourceFunc ? LoadResourceFunc(uiName) : nullptr;
    if (!instance) throw GameException("未指定UI预制件加载方法或UI预制件路径指定错误 ==>" + uiName);
    auto giveUp = [&]() -> Screen {
        engine::Destroy(instance);
        return nullptr;
    };
    if (!TransRoot) return giveUp();
    Screen ui = CreateScreen(uiName, it->second, instance);
    if (!ui) return giveUp();
    // The core has to exist before `Initialize`, which goes straight to it; the instance and the
    // path are set in between so that they are already readable there.
    ui->CallCtor();
    ui->SetSceneObjectInstance(instance);
    ui->SetAssetsName(uiName);
    ui->SetIsInitOver(true);
    try {
        ui->Initialize();
    } catch (...) {
        engine::Destroy(instance);  // a template that cannot be built leaves nothing behind
        throw;
    }
    ui->OnAwake();
    // The type is read after `Initialize` and `OnAwake`, so a screen that sets it during either
    // still lands on its own layer.
    instance->transform()->SetParent(LayerNode(ui->CurrentUIType().uiNodeType), false);
    FillLayer(instance);
    ui->OnAdapter();
    _dictLoadedAllUIs.emplace_back(uiName, ui);
    return ui;
}

// In the interpreted environment a script class is tried first and the compiled one is the
// fallback; paths containing "Canvas_Loading" go straight to the compiled class.
UIManager::Screen UIManager::CreateScreen(const std::string& uiName, const std::string& className,
                                          engine::SceneObject* instance) {
    if (Config().scriptEnvironment == NuvoFramework::RunEnvironment::Interpreted &&
        uiName.find("Canvas_Loading") == std::string::npos) {
        Log::Info("UI from the interpreter environment, " + std::string(kGameModule), LogColor::green);
        if (Screen scripted = InterpreterScriptCall::GetUITypeByThis(className)) return scripted;
        Log::Info(">>>>>UI Load Search Assembly " + std::string(kGameModule) + "  :  " + className, LogColor::green);
    }
    const UIClassRegistry::Entry* entry = UIClassRegistry::Find(className);
    if (!entry) {
        Log::Error(uiName + "UI 脚本加载失败", LogColor::red);
        return nullptr;
    }
    // Without `fromInstance` the screen is a separate object. With it, the screen is a component
    // already on the template's instance, and a template lacking that component fails the load.
    if (!entry->fromInstance) return entry->create();
    IBaseUI* component = entry->fromInstance(instance);
    if (!component) {
        Log::Error(uiName + "UI 脚本加载失败", LogColor::red);
        return nullptr;
    }
    // The instance owns a component screen; the table only refers to it.
    return Screen(component, [](IBaseUI*) {});
}

// A first showing loads the screen and later ones reuse the loaded object. An empty path or a
// failed load throws; a caller that has to carry on without the screen uses `ShowOrLog`. The
// returned pointer is borrowed.
UIManager::IBaseUI* UIManager::Show(const std::string& uiName, const ShowArgs& args) {
    if (uiName.empty()) throw GameException("UI--uiName 为 Null");
    Screen ui = FindLoaded(uiName);
    if (!ui) ui = LoadUI(uiName);
    if (!ui) throw GameException("UI--baseUI 加载失败");
    const UIType type = EffectiveType(*ui);
    // Shown again while its close tweens play: the close's completion must not hide it.
    std::erase(_toCloseStackUI, ui);
    // The stack has to be cleared before the new screen is pushed, or the screen would be cleared
    // with the rest.
    if (type.isClearPopUp && type.uiNodeType == UINodeTypeEnum::PopUp && type.uiShowMode != UIShowModeEnum::Parallel)
        ClearPopUpStackArray();
    if (type.uiNodeType == UINodeTypeEnum::PopUp) {
        switch (type.uiShowMode) {
            case UIShowModeEnum::Parallel: ShowParallel(uiName, ui, args, false); break;
            case UIShowModeEnum::Unique: ShowParallel(uiName, ui, args, true); break;
            case UIShowModeEnum::Stack: ShowStack(uiName, ui, args); break;
        }
    } else {
        ui->Show(false, args);
    }
    // Counted before `Restart`, so that a tween set that completes at once still finds a start to
    // balance.
    AnimationStarted();
    AnimationManager::Restart(ui->DotAnims(), Config().OPENID, [ui, ended = AnimationEnded()] {
        if (ui->UseLowFrame()) engine::Time::SetTargetFrameRate(Config().UI_LOW_FRAMERATE);
        ended();
    });
    return ui.get();
}

UIManager::IBaseUI* UIManager::ShowOrLog(const std::string& uiName, const std::string& owner, const ShowArgs& args) {
    try {
        return Show(uiName, args);
    } catch (const std::exception& e) {
        Log::Error(owner + ": cannot open " + uiName + ": " + e.what(), LogColor::red);
        return nullptr;
    }
}

// For paths that come from data rows: a developer screen is refused before anything is loaded, and
// other failures are logged by `ShowOrLog`. Both give null.
UIManager::IBaseUI* UIManager::ShowFromRow(const std::string& uiName, const std::string& owner,
                                           const ShowArgs& args) {
    if (_developerScreens.contains(uiName)) {
        Log::Error(owner + ": " + uiName + " is not a screen a row may open", LogColor::red);
        return nullptr;
    }
    return ShowOrLog(uiName, owner, args);
}

// A pop-up already in the list is shown again and moved to the end, so the list runs in order of
// last showing; a new one is appended.
void UIManager::ShowParallel(const std::string& uiName, const Screen& ui, const ShowArgs& args, bool unique) {
    if (Screen listed = FindInList(uiName)) {
        listed->Show(false, args);
        listed->CheckMask();
        RemoveFromList(listed);
        _listCurrentPopupShowUIs.push_back(listed);
        return;
    }
    if (unique) {
        // Walked as a copy, newest first, because `Close` takes screens out of the real list.
        const std::vector<Screen> others = _listCurrentPopupShowUIs;
        for (auto it = others.rbegin(); it != others.rend(); ++it) Close((*it)->AssetsName(), false, false, false);
    }
    _listCurrentPopupShowUIs.push_back(ui);
    ui->Show(false, args);
}

// Covers the current top and pushes the new screen. Show A and then B: A is disabled and closed
// with `freeze` but stays on the stack, which is now A, B. Showing A again freezes B and moves A
// from its old place to the end, giving B, A, so a screen is on the stack at most once.
void UIManager::ShowStack(const std::string& uiName, const Screen& ui, const ShowArgs& args) {
    if (!_stackCurrentUI.empty() && _stackCurrentUI.back() != ui) {
        const Screen& top = _stackCurrentUI.back();
        top->OnDisabled(true);
        top->Close(false, true);
    }
    Screen loaded = FindLoaded(uiName);
    if (!loaded) throw GameException("UIManager LoadStackUI " + uiName + " 不存在 ");
    loaded->Show(false, args);
    auto at = std::find(_stackCurrentUI.begin(), _stackCurrentUI.end(), loaded);
    if (at != _stackCurrentUI.end()) {
        _stackCurrentUI.erase(at);
        RemoveFromList(loaded);
    }
    _stackCurrentUI.push_back(loaded);
    _listCurrentPopupShowUIs.push_back(loaded);
    loaded->CheckMask();
}

// Does nothing for a path that is not loaded, or for a hidden screen unless `force` is set, and
// `exitCallback` is not run then. Otherwise `CompleteClose` does the actual closing, at once
// without `useAnim` and after the close tweens with it.
void UIManager::Close(const std::string& uiName, bool isDestroy, bool useAnim, bool force,
                      std::function<void()> exitCallback) {
    if (uiName.empty()) return;
    Screen ui = FindLoaded(uiName);
    if (!ui) return;
    if (!ui->IsShowing() && !force) return;
    const UIType type = EffectiveType(*ui);
    ui->OnDisabled(false);
    const bool popUp = type.uiNodeType == UINodeTypeEnum::PopUp;
    // Queued before the tweens start, so the lists already describe the state after the close
    // while it plays, and a `Show` in that time can take the screen off `_toCloseStackUI` again.
    if (popUp) QueuePopUpClose(uiName, ui, isDestroy);
    AnimationStarted();
    // `ended` runs before `exitCallback`, so input is already back for the callback when no other
    // animation is in flight.
    auto complete = [uiName, ui, isDestroy, popUp, exitCallback = std::move(exitCallback),
                     ended = AnimationEnded()] {
        if (UIManager::HasInstance()) UIManager::Instance().CompleteClose(uiName, ui, isDestroy, popUp);
        ended();
        if (exitCallback) exitCallback();
    };
    if (useAnim)
        AnimationManager::Restart(ui->DotAnims(), Config().CLOSEID, std::move(complete));
    else
        complete();
    // An open screen may have lowered the frame rate once its opening ended; closing returns to
    // the normal one.
    engine::Time::SetTargetFrameRate(Config().TargetFrameRate);
    Log::Info("   UIClose: " + uiName, LogColor::green);
}

void UIManager::QueuePopUpClose(const std::string& uiName, const Screen& ui, bool isDestroy) {
    switch (ui->CurrentUIType().uiShowMode) {
        case UIShowModeEnum::Parallel: {
            Screen listed = FindInList(uiName);
            if (listed) RemoveFromList(listed);
            _toCloseStackUI.push_back(listed ? listed : ui);
            break;
        }
        case UIShowModeEnum::Unique: {
            Screen found = FindInList(uiName);
            // A screen missing from the list is queued only when it is to be destroyed; otherwise
            // nothing is queued.
            if (found) RemoveFromList(found);
            else if (isDestroy) found = ui;
            if (!found) break;
            _toCloseStackUI.push_back(found);
            if (found->CurrentUIType().isClearPopUp) ClearPopUpStackArray();
            break;
        }
        case UIShowModeEnum::Stack: {
            if (_stackCurrentUI.empty()) {
                if (isDestroy) _toCloseStackUI.push_back(ui);
                break;
            }
            Screen top = _stackCurrentUI.back();
            _stackCurrentUI.pop_back();
            _toCloseStackUI.push_back(top);
            // The uncovered screen is queued to be shown again: with A, B on the stack, closing B
            // queues A. `CloseAll` and `ClearPopUpStackArray` turn the flag off meanwhile, or they
            // would reopen screens they are getting rid of.
            if (!_stackCurrentUI.empty() && _needShowNextStackFlag) _toRecoverStackUI.push_back(_stackCurrentUI.back());
            RemoveFromList(top);
            break;
        }
    }
}

// Finishes what `QueuePopUpClose` prepared: queued screens are closed before an uncovered one is
// shown, and the masks are refreshed last, when the set of visible pop-ups is settled.
void UIManager::CompleteClose(const std::string& uiName, const Screen& ui, bool isDestroy, bool popUp) {
    if (popUp) {
        while (!_toCloseStackUI.empty()) {
            // Taken off the queue before the call, so that a nested close started from a screen's
            // hook does not handle the same entry twice.
            Screen s = _toCloseStackUI.front();
            _toCloseStackUI.pop_front();
            s->Close(isDestroy, false);
        }
        while (!_toRecoverStackUI.empty()) {
            Screen s = _toRecoverStackUI.front();
            _toRecoverStackUI.pop_front();
            // Comes back with `replay` set and no arguments, since those of its first showing are
            // not kept here.
            s->Show(true, {});
            AnimationManager::Restart(s->DotAnims(), Config().OPENID, [s] {
                if (s->UseLowFrame()) engine::Time::SetTargetFrameRate(Config().UI_LOW_FRAMERATE);
            });
        }
        RefreshMasks();
    } else {
        ui->Close(isDestroy, false);
    }
    // The caller's shared pointer keeps a plain screen object alive past this erase.
    if (isDestroy) RemoveLoaded(uiName);
}

void UIManager::RefreshMasks() {
    // Walked as a copy, so a `CheckMask` that changes the list cannot disturb the loop.
    const std::vector<Screen> list = _listCurrentPopupShowUIs;
    for (const Screen& s : list)
        if (s->IsShowing()) s->CheckMask();
}

// Spares screens flagged `Fix` unless forced. The paths are collected first because a destroying
// `Close` erases from the table being walked.
void UIManager::CloseAll(bool force, bool isDestroy, bool useAnim) {
    _needShowNextStackFlag = false;
    std::vector<std::string> paths;
    for (const auto& [path, ui] : _dictLoadedAllUIs)
        if (force || ui->Flag() != UIFlag::Fix) paths.push_back(ui->AssetsName());
    for (const std::string& path : paths) Close(path, isDestroy, useAnim, force);
    _needShowNextStackFlag = true;
}

// False when the stack was already empty. Only the top is closed, since `ShowStack` closed the
// ones beneath when they were covered; those are just dropped from the stack.
bool UIManager::ClearPopUpStackArray() {
    if (_stackCurrentUI.empty()) return false;
    _needShowNextStackFlag = false;
    Screen top = _stackCurrentUI.back();
    if (top->IsShowing()) Close(top->AssetsName(), false, false, false);
    _stackCurrentUI.clear();
    _needShowNextStackFlag = true;
    return true;
}

void UIManager::OnEscapeCallback() {
    if (!_stackCurrentUI.empty()) Close(_stackCurrentUI.back()->AssetsName(), false, true, false);
}

UIManager::Screen UIManager::FindInList(const std::string& uiName) const {
    for (const Screen& s : _listCurrentPopupShowUIs)
        if (s->AssetsName() == uiName) return s;
    return nullptr;
}

void UIManager::RemoveFromList(const Screen& ui) {
    auto it = std::find(_listCurrentPopupShowUIs.begin(), _listCurrentPopupShowUIs.end(), ui);
    if (it != _listCurrentPopupShowUIs.end()) _listCurrentPopupShowUIs.erase(it);
}

// Each start needs one run of a callback from `AnimationEnded`, or input stays off. With two in
// flight, the first end lowers the count to 1 and input stays off; the second reaches 0 and turns
// it on.
void UIManager::AnimationStarted() {
    ++_animsInFlight;
    SetInput(false);
}

std::function<void()> UIManager::AnimationEnded() {
    // Each started animation ends once; only the last one to end gives the input back.
    auto done = std::make_shared<bool>(false);
    // The generation is taken when the animation starts. After an `Install` or `Uninstall` it no
    // longer matches, so a late end cannot lower the count of animations started since. Copies of
    // the callback share `done`, so running two copies still counts once.
    return [gen = _generation, done] {
        if (*done || !UIManager::HasInstance()) return;
        *done = true;
        UIManager& m = UIManager::Instance();
        if (gen != m._generation || m._animsInFlight == 0) return;
        if (--m._animsInFlight == 0) SetInput(true);
    };
}

// Without an active image there is no fade and the callback runs at once, so callers waiting for
// it still go on. A `FadeStartAction` takes over the fade and the callback together.
void UIManager::ShowFade(std::function<void()> callBack, float time) {
    engine::Image* image = _fadeImage.get();
    if (!image || !image->gameObject()->IsActiveInTree()) {
        if (callBack) callBack();
        return;
    }
    image->SetRaycastTarget(true);
    if (FadeStartAction) {
        FadeStartAction(time, std::move(callBack));
        return;
    }
    engine::Tweens::Fade(image, 1, time)->SetUpdate(true);
    if (callBack) TimeTools::DelayPlayFunction(time, std::move(callBack), true);
}

// Gathers the work for the end of the fade in `DelHideCallBack` and invokes it after `time`; with
// no active image the callback runs at once instead.
void UIManager::HideFade(std::function<void()> callBack, float time) {
    engine::Image* image = _fadeImage.get();
    if (!image || !image->gameObject()->IsActiveInTree()) {
        if (callBack) callBack();
        return;
    }
    if (FadeHideAction) {
        DelHideCallBack.Add([action = FadeHideAction, time, callBack] { action(time, callBack); });
    } else {
        engine::Tweens::Fade(image, 0, time)->SetUpdate(true);
        if (callBack) DelHideCallBack.Add(callBack);
    }
    // The reference is checked when this runs, as the image may be gone by the end of the delay.
    DelHideCallBack.Add([fade = _fadeImage] {
        if (engine::Image* i = fade.get()) i->SetRaycastTarget(false);
    });
    // Without this, a second hide would run this one's callbacks again.
    DelHideCallBack.Add([] { UIManager::Instance().DelHideCallBack.Clear(); });
    TimeTools::DelayPlayFunction(time, [] {
        if (UIManager::HasInstance()) UIManager::Instance().DelHideCallBack.Invoke();
    }, true);
}

HD_SINGLETON_INSTANTIATE(UIManager);
