#pragma once
// Base of every page of a scene's canvas. A page lives as a direct child of the canvas root, with its own
// canvas and graphic raycaster; `UIController` shows and hides it. Each page must report the end of its
// show and hide animations through `UIController::OnPageOpened` and `UIController::OnPageClosed`.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "framework/core/Callbacks.hpp"

namespace engine::ui {
class Canvas;
class GraphicRaycaster;
}  // namespace engine::ui

namespace Corvane {

class UIPage : public engine::Component {
public:
    virtual void Init() = 0;
    virtual void PlayShowAnimation() = 0;
    virtual void PlayHideAnimation() = 0;
    // Marks the page not displayed and switches its canvas off.
    virtual void Unload();

    // The name, canvas and raycaster of the page's own object.
    void CacheComponents();
    void EnableCanvas();
    void DisableCanvas();

    // True from the start of showing until the end of hiding.
    bool IsPageDisplayed() const { return isPageDisplayed; }
    engine::ui::Canvas* Canvas() const { return canvas.get(); }
    engine::ui::GraphicRaycaster* GraphicRaycaster() const { return graphicRaycaster.get(); }
    const std::string& DefaultName() const { return defaultName; }

protected:
    bool isPageDisplayed = false;
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::GraphicRaycaster> graphicRaycaster;
    std::string defaultName;

private:
    friend class UIController;
    // Between HidePage and the end of the hide animation; the callbacks wait for that end.
    bool isPageHiding_ = false;
    std::vector<SimpleCallback> pageClosedCallbacks_;
};

}  // namespace Corvane
