/*
 * Keeps the register of pages and open popups and drives pages through showing and hiding. Init
 * collects the pages by runtime type, and InitPages, which must come after it, prepares and hides
 * them. ShowPage and HidePage set a page's flags and start its animation; OnPageOpened and
 * OnPageClosed then check those flags before they raise events. The state is static, so it belongs
 * to the controller that ran Init last.
 */
#include "framework/ui/UIController.hpp"

#include <unordered_map>
#include <utility>
#include <vector>

#include "TypeName.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "framework/ui/Overlay.hpp"
#include "framework/ui/UIUtils.hpp"

namespace Corvane {
namespace {

// A popup is any object; when it is an engine object it is dropped once destroyed.
struct PopupEntry {
    IPopupWindow* window = nullptr;
    std::shared_ptr<engine::Lifetime> life;
    // A popup that is no engine object has no lifetime and counts as alive until it is reported
    // closed.
    bool alive() const { return !life || life->alive; }
};

struct State {
    engine::Ref<UIController> controller;
    std::vector<engine::Ref<UIPage>> pages;
    // Finds a page by type, while pages above keeps the order of the children for loops over all
    // of them.
    std::unordered_map<std::type_index, engine::Ref<UIPage>> pagesLink;
    std::vector<PopupEntry> popupWindows;
    bool isTablet = false;
    engine::Ref<engine::ui::Canvas> mainCanvas;
    engine::Ref<engine::ui::CanvasScaler> canvasScaler;
    engine::Ref<engine::Camera> mainCamera;
    UIController::PageCallback pageOpened, pageClosed;
    UIController::PopupWindowCallback popupOpened, popupClosed;
};

State& S() {
    static State s;
    static const bool hooked = [] {
        engine::Loop::AddResetHook([] { UIController::Reset(); });
        return true;
    }();
    (void)hooked;
    return s;
}

void Prune(std::vector<PopupEntry>& list) {
    std::erase_if(list, [](const PopupEntry& e) { return !e.alive(); });
}

// A page that was registered but has since been destroyed counts as missing. The key is the exact
// runtime type, so asking for a base class doesn't find a derived page.
UIPage* Find(std::type_index pageType, bool logMissing) {
    auto& link = S().pagesLink;
    if (auto it = link.find(pageType); it != link.end())
        if (UIPage* page = it->second.get()) return page;
    if (logMissing)
        engine::Log::Error("[UI Controller] Page " + detail::ClassName(pageType) +
                           " isn't registered in the UIController.");
    return nullptr;
}

void SetRaycaster(UIPage* page, bool enabled) {
    if (auto* raycaster = page->GraphicRaycaster()) raycaster->SetEnabled(enabled);
}

}  // namespace

void UIController::Update() {
    // With several controllers alive, only the current one checks the safe area.
    if (S().controller.get() == this) NotchSaveArea::Refresh(false);
}

void UIController::OnDestroy() {
    // The cloud and the overlay belong to the controller that set them up last.
    if (S().controller && S().controller.get() != this) return;
    // An empty controller reference gets here too, so the cleanup isn't skipped when no controller
    // is set.
    currencyCloud.Clear();
    Overlay::Clear();
}

void UIController::Init() {
    State& s = S();
    s.controller = this;
    s.mainCanvas = GetComponent<engine::ui::Canvas>();
    s.canvasScaler = GetComponent<engine::ui::CanvasScaler>();

    // The camera comes first because the tablet check is worked out from it.
    s.mainCamera = engine::Camera::main();
    s.isTablet = UIUtils::IsWideScreen(s.mainCamera.get());

    s.popupWindows.clear();
    s.pages.clear();
    s.pagesLink.clear();

    // Walks a copy of the child list, so changes to the hierarchy during the loop can't upset the
    // iteration.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform()->children())) {
        auto* page = child->GetComponent<UIPage>();
        if (!page) continue;
        page->CacheComponents();
        std::type_index type(typeid(*page));
        if (s.pagesLink.contains(type)) {
            engine::Log::Error("[UI Controller] Page " + detail::ClassName(type) +
                               " is already added to the UIController. Please remove the duplicate object to "
                               "resolve this issue.");
            // The first page of a type wins. A duplicate stays out of both lists, so InitPages
            // neither initialises nor hides it.
            continue;
        }
        s.pagesLink.emplace(type, page);
        s.pages.emplace_back(page);
    }

    // Searches the same children for an overlay panel and adds a child of its own if there is
    // none.
    Overlay::Init(this);
}

void UIController::InitPages() {
    notchSaveArea.Init();
    currencyCloud.Init();
    for (UIPage* page : Pages()) {
        page->Init();
        // Hiding comes after the page's Init, so each registered page starts out hidden whatever
        // its Init did to the canvas.
        page->DisableCanvas();
    }
}

void UIController::ShowPage(UIPage* page) {
    // Only the type is passed on: what gets shown is the registered page of that type, which need
    // not be this very object.
    if (page) ShowPage(std::type_index(typeid(*page)));
}

void UIController::ShowPage(std::type_index pageType) {
    UIPage* page = Find(pageType, true);
    if (!page) return;
    if (page->isPageDisplayed) {
        if (!page->isPageHiding_) return;
        // Still hiding: the hide is called off, and with it the callbacks that waited for the close.
        page->isPageHiding_ = false;
        page->pageClosedCallbacks_.clear();
    }
    // Displayed from the start of showing, so an animation that ends at once is reported as opened.
    page->isPageDisplayed = true;
    page->PlayShowAnimation();
    if (!page->isPageDisplayed) return;  // the animation closed it again at once
    // EnableCanvas sets isPageDisplayed again, so without the check above a page closed by its own
    // show animation would come back.
    page->EnableCanvas();
    // If the animation led to a hide that is still running, input has to stay off.
    SetRaycaster(page, !page->isPageHiding_);
}

// The callback runs at once when there is nothing to hide, otherwise when the page closes. It is
// dropped if a new show calls off the hide or the page is disabled directly.
void UIController::HidePage(std::type_index pageType, SimpleCallback onPageClosed) {
    UIPage* page = Find(pageType, true);
    if (!page || !page->isPageDisplayed) {
        if (onPageClosed) onPageClosed();
        return;
    }
    // Callbacks gather: two calls during one hide play one animation, then run both callbacks in
    // the order they came.
    if (onPageClosed) page->pageClosedCallbacks_.push_back(std::move(onPageClosed));
    if (page->isPageHiding_) return;  // its hide animation runs already; the callback waits for its end
    // Must be set before the animation starts. One that ends at once reports to OnPageClosed
    // straight away, which ignores a page that isn't marked as hiding.
    page->isPageHiding_ = true;
    SetRaycaster(page, false);
    page->PlayHideAnimation();
}

// Hides the page with no animation and no closed event; callbacks still waiting for a close are
// dropped.
void UIController::DisablePage(std::type_index pageType) {
    if (UIPage* page = Find(pageType, true)) page->DisableCanvas();
}

bool UIController::IsDisplayed(std::type_index pageType) {
    UIPage* page = Find(pageType, false);
    return page && page->isPageDisplayed;
}

UIPage* UIController::GetPage(std::type_index pageType) { return Find(pageType, true); }

void UIController::OnPageOpened(UIPage* page) {
    // A show that a hide overtook (or that ended after the page closed) opens nothing.
    if (!page || !page->isPageDisplayed || page->isPageHiding_) return;
    S().pageOpened.Invoke(page, std::type_index(typeid(*page)));
}

void UIController::OnPageClosed(UIPage* page) {
    // Only a hide that is still wanted closes the page: a show since then called it off.
    if (!page || !page->isPageDisplayed || !page->isPageHiding_) return;
    engine::Ref<UIPage> alive(page);
    // Taken out first because DisableCanvas empties the list. It also lets a callback hide the
    // page again and add new entries without disturbing the loop below.
    std::vector<SimpleCallback> callbacks = std::move(page->pageClosedCallbacks_);
    // By the time handlers and callbacks run, the page already counts as closed, so they can show
    // it again.
    page->DisableCanvas();
    S().pageClosed.Invoke(page, std::type_index(typeid(*page)));
    for (auto& callback : callbacks)
        if (callback) callback();
}

void UIController::OnPopupWindowOpened(IPopupWindow* popupWindow) {
    if (!popupWindow) return;
    auto& list = S().popupWindows;
    Prune(list);
    for (auto& e : list)
        if (e.window == popupWindow) return;
    PopupEntry entry{popupWindow, nullptr};
    if (auto* object = dynamic_cast<engine::Object*>(popupWindow)) entry.life = object->lifetime();
    list.push_back(std::move(entry));
    S().popupOpened.Invoke(popupWindow, true);
}

void UIController::OnPopupWindowClosed(IPopupWindow* popupWindow) {
    auto& list = S().popupWindows;
    Prune(list);
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->window == popupWindow) {
            // Removed before the event, so a handler that asks IsPopupOpened gets the new answer.
            // The iterator is invalid from here on, hence the return. A popup that isn't listed
            // raises no event.
            list.erase(it);
            S().popupClosed.Invoke(popupWindow, false);
            return;
        }
}

// Only displayed pages are unloaded; hidden ones are left as they are.
void UIController::ResetPages() {
    for (UIPage* page : Pages())
        if (page->isPageDisplayed) page->Unload();
}

engine::Vector3 UIController::FixUIElementToWorld(const engine::Transform* target, engine::Vector3 offset) {
    engine::Camera* camera = MainCamera();
    if (!camera || !target) return engine::Vector3(0.0f);
    engine::Vector3 point = target->position() + offset;
    engine::Transform* eye = camera->transform();
    engine::Vector3 forward = eye->forward();
    float depth = glm::dot(point - eye->position(), forward);
    // Keeps the point at least one unit in front of the camera, since a point behind it would
    // project to a mirrored position. A depth of -3 moves it forward by 4, to a depth of 1.
    if (depth < 1.0f) point += forward * (1.0f - depth);
    return camera->WorldToScreenPoint(point);
}

UIController::PageCallback& UIController::PageOpened() { return S().pageOpened; }
UIController::PageCallback& UIController::PageClosed() { return S().pageClosed; }
UIController::PopupWindowCallback& UIController::PopupOpened() { return S().popupOpened; }
UIController::PopupWindowCallback& UIController::PopupClosed() { return S().popupClosed; }

UIController* UIController::uiController() { return S().controller.get(); }

UIPage* UIController::_UIGame() {
    UIController* c = S().controller.get();
    return c ? c->_uiGame.get() : nullptr;
}

bool UIController::IsPopupOpened() {
    // Popups destroyed without being reported closed must not count as open.
    Prune(S().popupWindows);
    return !S().popupWindows.empty();
}

bool UIController::IsTablet() { return S().isTablet; }
engine::ui::Canvas* UIController::MainCanvas() { return S().mainCanvas.get(); }
engine::ui::CanvasScaler* UIController::CanvasScaler() { return S().canvasScaler.get(); }

// Falls back to the current main camera when the one stored by Init is gone or was never set.
engine::Camera* UIController::MainCamera() {
    if (engine::Camera* c = S().mainCamera.get()) return c;
    return engine::Camera::main();
}

// Returns a new list without destroyed pages, so callers can loop over it while the register
// itself changes.
std::vector<UIPage*> UIController::Pages() {
    std::vector<UIPage*> out;
    for (auto& p : S().pages)
        if (UIPage* page = p.get()) out.push_back(page);
    return out;
}

void UIController::Reset() {
    State& s = S();
    s.controller.reset();
    s.pages.clear();
    s.pagesLink.clear();
    s.popupWindows.clear();
    s.isTablet = false;
    s.mainCanvas.reset();
    s.canvasScaler.reset();
    s.mainCamera.reset();
    // Subscribers are dropped as well, so they have to subscribe again after a reset. Init leaves
    // them alone, which lets handlers be added before it.
    s.pageOpened.Clear();
    s.pageClosed.Clear();
    s.popupOpened.Clear();
    s.popupClosed.Clear();
    NotchSaveArea::Reset();
}

}  // namespace Corvane
