#pragma once
// The page registry of a scene's canvas root: the root's direct children that carry a `UIPage` are
// registered by their class, shown and hidden with their own animations, and reported through the
// opened and closed events. It also tracks open popup windows and owns the scene's safe-area panels,
// currency cloud and transition overlay. Static state belongs to the controller that last ran `Init`.
//
// Hide callbacks belong to their page: hiding two pages at once runs both callbacks, each when its own
// page has closed. Showing a page that is still hiding ends with it shown (its hide callbacks are
// dropped, as it never closed). A page class that was never registered is logged and ignored.
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "framework/core/Callbacks.hpp"
#include "framework/ui/FloatingCloud.hpp"
#include "framework/ui/IPopupWindow.hpp"
#include "framework/ui/NotchSaveArea.hpp"
#include "framework/ui/UIPage.hpp"

namespace engine {
class Camera;
}
namespace engine::ui {
class Canvas;
class CanvasScaler;
}  // namespace engine::ui

namespace Corvane {

class UIController : public engine::Component {
public:
    // (page, page class)
    using PageCallback = engine::Event<UIPage*, std::type_index>;
    // (popup window, open state)
    using PopupWindowCallback = engine::Event<IPopupWindow*, bool>;

    void Update() override;
    void OnDestroy() override;

    // Registers the pages (called once per scene by its bootstrap), then `InitPages` right after.
    void Init();
    // Safe area, currency cloud, then Init and hide every registered page.
    void InitPages();

    template <class T>
    static void ShowPage() {
        ShowPage(std::type_index(typeid(T)));
    }
    static void ShowPage(UIPage* page);
    // `onPageClosed` runs once the page has finished hiding (at once when it is not displayed).
    template <class T>
    static void HidePage(SimpleCallback onPageClosed = {}) {
        HidePage(std::type_index(typeid(T)), std::move(onPageClosed));
    }
    // Switches the page's canvas off at once: no animation, no events, pending hide callbacks dropped.
    template <class T>
    static void DisablePage() {
        DisablePage(std::type_index(typeid(T)));
    }
    template <class T>
    static bool IsDisplayed() {
        return IsDisplayed(std::type_index(typeid(T)));
    }
    // Null (logged) when no page of that class is registered.
    template <class T>
    static T* GetPage() {
        return dynamic_cast<T*>(GetPage(std::type_index(typeid(T))));
    }

    static void ShowPage(std::type_index pageType);
    static void HidePage(std::type_index pageType, SimpleCallback onPageClosed);
    static void DisablePage(std::type_index pageType);
    static bool IsDisplayed(std::type_index pageType);
    static UIPage* GetPage(std::type_index pageType);

    // Called by a page when its show or hide animation has ended.
    static void OnPageOpened(UIPage* page);
    static void OnPageClosed(UIPage* page);

    static void OnPopupWindowOpened(IPopupWindow* popupWindow);
    static void OnPopupWindowClosed(IPopupWindow* popupWindow);

    // Unload() of every displayed page.
    static void ResetPages();

    // The screen point of target position + offset seen by the main camera; a point less than one unit in
    // front of the camera plane is first moved along the camera's forward axis to one unit in front.
    static engine::Vector3 FixUIElementToWorld(const engine::Transform* target, engine::Vector3 offset);

    static PageCallback& PageOpened();
    static PageCallback& PageClosed();
    static PopupWindowCallback& PopupOpened();
    static PopupWindowCallback& PopupClosed();

    static UIController* uiController();
    // The raid HUD page of this scene, when it has one.
    static UIPage* _UIGame();
    static bool IsPopupOpened();
    static bool IsTablet();
    static engine::ui::Canvas* MainCanvas();
    static engine::ui::CanvasScaler* CanvasScaler();
    static engine::Camera* MainCamera();
    // Registered pages in child order.
    static std::vector<UIPage*> Pages();

    // Drops every static reference (the engine reset calls it).
    static void Reset();

    // Editor fields.
    engine::Ref<UIPage> _uiGame;
    FloatingCloud currencyCloud;
    NotchSaveArea notchSaveArea;
};

}  // namespace Corvane
