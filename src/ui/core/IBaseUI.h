/*
 * Declares the contract between the screen manager and a screen, and gives typed access to the
 * loosely typed arguments of a showing. The accessors let the manager keep its bookkeeping on the
 * screen itself; the calls after them are operations the manager drives and hooks a screen fills.
 * On loading, `UIManager` calls `CallCtor`, sets the instance and the path, then calls
 * `Initialize` and `OnAwake`, and calls `OnAdapter` once the screen is on its layer.
 */
#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "ui/AnimationManager.h"
#include "ui/core/UIType.h"

namespace NuvoFramework::UI::Base {

using ShowArgs = std::vector<std::any>;

/// Argument `i` of a showing when it is there and of type `T`, else null.
template <class T>
const T* ShowArg(const ShowArgs& args, std::size_t i) {
    // The pointer form of `any_cast` gives null on a type mismatch instead of throwing, and the
    // match is exact: an `int` at `i` is not found as a `long`. The result points into `args` and
    // must not outlive it.
    return i < args.size() ? std::any_cast<T>(&args[i]) : nullptr;
}

/// Logs "<owner>: opened without <what>".
void LogMissingShowArg(const std::string& owner, const std::string& what);

/// `ShowArg` for an argument the screen cannot show without: null, and the line of
/// `LogMissingShowArg`, when it is missing.
template <class T>
const T* RequiredShowArg(const ShowArgs& args, std::size_t i, const std::string& owner, const std::string& what) {
    const T* arg = ShowArg<T>(args, i);
    if (!arg) LogMissingShowArg(owner, what);
    return arg;
}

/// What the screen manager works with on every screen.
class IBaseUI {
public:
    virtual ~IBaseUI() = default;

    virtual bool IsAdaptAnchors() const = 0;
    virtual void SetIsAdaptAnchors(bool v) = 0;
    virtual bool IsShowing() const = 0;
    virtual void SetIsShowing(bool v) = 0;
    virtual UIType& CurrentUIType() = 0;
    virtual bool IsStarted() const = 0;
    virtual void SetIsStarted(bool v) = 0;
    virtual UIFlag Flag() const = 0;
    virtual void SetFlag(UIFlag v) = 0;
    virtual bool UseLowFrame() const = 0;
    virtual void SetUseLowFrame(bool v) = 0;
    virtual const std::string& AssetsName() const = 0;
    virtual void SetAssetsName(const std::string& v) = 0;
    virtual bool IsInitOver() const = 0;
    virtual void SetIsInitOver(bool v) = 0;
    virtual engine::SceneObject* SceneObjectInstance() const = 0;
    virtual void SetSceneObjectInstance(engine::SceneObject* v) = 0;
    virtual AnimationManager::Anims& DotAnims() = 0;
    virtual engine::UiRect* RootTrans() const = 0;
    virtual void SetRootTrans(engine::UiRect* v) = 0;
    virtual engine::UiRect* RootAniTrans() const = 0;
    virtual void SetRootAniTrans(engine::UiRect* v) = 0;
    virtual engine::Canvas* RootCanvas() const = 0;
    virtual void SetRootCanvas(engine::Canvas* v) = 0;

    virtual void CallCtor() = 0;
    // `UIManager` passes `replay` as true, with empty `args`, when a stacked screen comes back
    // after the one above it closed.
    virtual void Show(bool replay, const ShowArgs& args) = 0;
    // `UIManager` passes `freeze` as true for a stacked screen that a newer one covers, and false
    // for an ordinary close.
    virtual void Close(bool isDestroy, bool freeze) = 0;
    virtual void CheckMask() = 0;
    virtual void OnClose() = 0;
    virtual void OnShow(const ShowArgs& args) = 0;
    virtual void Dispose() = 0;
    virtual void OnAdapter() = 0;
    virtual void OnBackPushed() = 0;
    virtual void FindMember() = 0;
    virtual void OnAwake() = 0;
    virtual void OnEnabled(bool replay) = 0;
    virtual void OnDisabled(bool freeze) = 0;
    virtual void OnStart() = 0;
    virtual void OnUpdate() = 0;
    virtual void Initialize() = 0;
};

}  // namespace NuvoFramework::UI::Base
