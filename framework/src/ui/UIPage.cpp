/*
 * Holds a page's cached components and switches its canvas together with its display flags.
 * CacheComponents has to run first, as without a cached canvas only the flags change.
 */
#include "framework/ui/UIPage.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/GraphicRaycaster.hpp"

namespace Corvane {

void UIPage::Unload() { DisableCanvas(); }

void UIPage::CacheComponents() {
    defaultName = gameObject()->name();
    canvas = GetComponent<engine::ui::Canvas>();
    graphicRaycaster = GetComponent<engine::ui::GraphicRaycaster>();
}

void UIPage::EnableCanvas() {
    isPageDisplayed = true;
    if (auto* c = canvas.get()) c->SetEnabled(true);
}

void UIPage::DisableCanvas() {
    isPageDisplayed = false;
    isPageHiding_ = false;
    // Waiting callbacks are discarded, not called; OnPageClosed takes them out beforehand when
    // they should run.
    pageClosedCallbacks_.clear();
    if (auto* c = canvas.get()) c->SetEnabled(false);
}

}  // namespace Corvane
