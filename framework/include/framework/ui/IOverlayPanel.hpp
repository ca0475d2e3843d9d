#pragma once
// A full-screen transition panel that the scene's pages share (see `Overlay`).
#include "framework/core/Callbacks.hpp"

namespace Corvane {

class IOverlayPanel {
public:
    virtual ~IOverlayPanel() = default;
    virtual void Init() = 0;
    // Stops its animation and lets go of what it built.
    virtual void Clear() = 0;
    virtual void Show(float duration, SimpleCallback onCompleted) = 0;
    virtual void Hide(float duration, SimpleCallback onCompleted) = 0;
    virtual void SetState(bool state) = 0;
    virtual void SetLoadingState(bool state) = 0;
};

}  // namespace Corvane
