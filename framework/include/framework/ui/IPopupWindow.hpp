#pragma once
// A popup window that tells the page controller when it opens and closes.
namespace Corvane {

class IPopupWindow {
public:
    virtual ~IPopupWindow() = default;
    virtual bool IsOpened() const = 0;
};

}  // namespace Corvane
