#pragma once
#include <any>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace NuvoFramework::UI::Base {

class IBaseUI;
using ShowArgs = std::vector<std::any>;

/// The mechanics of one screen: stretching the template, showing and hiding its canvas,
/// placing the mask, restoring the animated root, destroying; it calls the screen's hooks back.
class BaseUICore {
public:
    explicit BaseUICore(IBaseUI* operateUI) : _operateUI(operateUI) {}

    bool IsAdaptAnchors() const { return _isAdaptAnchors; }
    /// True fits the animated root to the safe area; false leaves the anchors as they are.
    void SetIsAdaptAnchors(bool value);

    void Initialize();
    void Show(bool replay, const ShowArgs& args);
    void Close(bool isDestroy, bool freeze);
    void CheckMask();
    /// Closes the screen (the back key).
    void OnBackPushed();
    /// Sets `IsStarted` and runs the start hook.
    void Start();

private:
    void FitSafeArea();

    IBaseUI* _operateUI;
    engine::Vector3 _anchorPos;
    engine::Vector3 _initPos;
    engine::Vector3 _initScale;
    engine::Quaternion _initQuat;
    bool _isAdaptAnchors = false;
};

}  // namespace NuvoFramework::UI::Base
