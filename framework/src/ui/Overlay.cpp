/*
 * Runs the full-screen overlay that covers the UI during changes. Init takes the first panel found
 * among the controller's direct children, or builds a plain fading one, and leaves it switched
 * off. Show switches the panel on before its animation starts, and Hide switches it off once its
 * animation has ended. All calls share one static state and reach the panel through Panel(), which
 * gives null once a scene panel has been destroyed.
 */
#include "framework/ui/Overlay.hpp"

#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/tween/GraphicTweenCases.hpp"
#include "framework/ui/UIController.hpp"

namespace Corvane {
namespace {

// Anchors at the parent's two opposite corners with no offset and no extra size make the rect
// match its parent, also when the parent is resized.
void Stretch(engine::ui::RectTransform* rect) {
    rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    rect->SetAnchoredPosition(engine::Vector2(0.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f));
}

// The panel built when the scene brings none: a transparent black image over everything.
class DummyOverlayPanel final : public IOverlayPanel {
public:
    explicit DummyOverlayPanel(engine::ui::Canvas* canvas) : canvas_(canvas) {}

    void Init() override {
        engine::ui::Canvas* canvas = canvas_.get();
        if (!canvas) return;
        engine::GameObject* go = engine::ui::CreateUIObject("Overlay Image", canvas->transform());
        Stretch(engine::ui::RectOf(go));
        engine::ui::Image* image = go->AddComponent<engine::ui::Image>();
        image->color = engine::Color(0, 0, 0, 0);
        // The image is a raycast target even at zero alpha, so it can catch pointer input from the
        // start of a fade.
        image->raycastTarget = true;
        image_ = image;
    }
    // The fade is killed before the canvas goes, because it works on the image below that canvas.
    void Clear() override {
        if (fadeTweenCase_) fadeTweenCase_->Kill();
        fadeTweenCase_.reset();
        if (engine::ui::Canvas* canvas = canvas_.get()) engine::Destroy(canvas->gameObject());
        canvas_.reset();
    }
    void Show(float duration, SimpleCallback onCompleted) override { Fade(1.0f, duration, std::move(onCompleted)); }
    void Hide(float duration, SimpleCallback onCompleted) override { Fade(0.0f, duration, std::move(onCompleted)); }
    // Switches the canvas and leaves the object active, so the image keeps its alpha between uses.
    void SetState(bool state) override {
        if (engine::ui::Canvas* canvas = canvas_.get()) canvas->SetEnabled(state);
    }
    void SetLoadingState(bool) override {}

private:
    void Fade(float alpha, float duration, SimpleCallback onCompleted) {
        // Only one fade may drive the alpha at a time. No start value is passed, so a Hide that
        // cuts into a Show is not first set to full black here.
        if (fadeTweenCase_) fadeTweenCase_->Kill();
        fadeTweenCase_ = GraphicTweenCases::DOFade(image_.get(), alpha, duration, 0.0f, true)
                             ->SetEasing(Ease::Type::Linear)
                             ->OnComplete(std::move(onCompleted));
    }

    engine::Ref<engine::ui::Canvas> canvas_;
    engine::Ref<engine::ui::Image> image_;
    TweenCasePtr fadeTweenCase_;
};

struct State {
    std::unique_ptr<IOverlayPanel> built;  // the dummy, when the scene brought no panel
    // Points either to the panel held in built or to a component in the scene, which is not owned
    // here.
    IOverlayPanel* panel = nullptr;
    std::shared_ptr<engine::Lifetime> life;  // of the panel's component, when it is one
};

State& S() {
    static State s;
    static const bool hooked = [] {
        // This hook drops the state without calling the panel's Clear, unlike Overlay::Clear.
        engine::Loop::AddResetHook([] { S() = State{}; });
        return true;
    }();
    (void)hooked;
    return s;
}

// Looks at direct children only and takes the first match. The lifetime is handed out with the
// panel because the returned raw pointer can't tell whether its component still exists.
IOverlayPanel* FindPanel(engine::Transform* root, std::shared_ptr<engine::Lifetime>& life) {
    for (engine::Transform* child : root->children())
        for (auto& component : child->gameObject()->components())
            if (auto* panel = dynamic_cast<IOverlayPanel*>(component.get()); panel && !component->isBeingDestroyed()) {
                life = component->lifetime();
                return panel;
            }
    return nullptr;
}

std::unique_ptr<IOverlayPanel> BuildPanel(UIController* uiController) {
    engine::GameObject* go = engine::ui::CreateUIObject("[TEMP OVERLAY]", uiController->transform());
    engine::Transform* t = go->transform();
    t->SetLocalPositionAndRotation(engine::Vector3(0.0f), engine::Quaternion(1, 0, 0, 0));
    t->SetLocalScale(engine::Vector3(1.0f));
    go->SetLayer(engine::LayerMask::NameToLayer("UI"));
    Stretch(engine::ui::RectOf(go));
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    // The canvas sorts by its own order of 999 rather than its parent's, which puts it above
    // canvases with lower orders.
    canvas->overrideSorting = true;
    canvas->sortingOrder = 999;
    go->AddComponent<engine::ui::GraphicRaycaster>();
    return std::make_unique<DummyOverlayPanel>(canvas);
}

}  // namespace

void Overlay::Init(UIController* uiController) {
    if (!uiController) return;
    // The former panel is cleared before a new one is looked for. A null controller returns
    // earlier and leaves the current panel in place.
    Clear();
    State& s = S();
    s.panel = FindPanel(uiController->transform(), s.life);
    if (!s.panel) {
        s.built = BuildPanel(uiController);
        s.panel = s.built.get();
    }
    s.panel->Init();
    s.panel->SetState(false);
    s.panel->SetLoadingState(false);
}

IOverlayPanel* Overlay::Panel() {
    State& s = S();
    // A built panel has no lifetime entry and passes this check. It may outlive its canvas, which
    // is why its own methods test canvas_ first.
    if (s.life && !s.life->alive) return nullptr;
    return s.panel;
}

void Overlay::Show(float duration, SimpleCallback onCompleted, bool showLoadingAnimation) {
    IOverlayPanel* panel = Panel();
    if (!panel) {
        engine::Log::Warning("[Overlay]: No overlay panel in this scene; the page controller has not set one up.");
        // Without a panel the callback still runs, at once, so a caller that waits for the overlay
        // before going on is not stuck.
        if (onCompleted) onCompleted();
        return;
    }
    panel->SetState(true);
    panel->Show(duration, std::move(onCompleted));
    if (showLoadingAnimation) panel->SetLoadingState(true);
}

void Overlay::Hide(float duration, SimpleCallback onCompleted) {
    IOverlayPanel* panel = Panel();
    if (!panel) {
        engine::Log::Warning("[Overlay]: No overlay panel in this scene; the page controller has not set one up.");
        if (onCompleted) onCompleted();
        return;
    }
    panel->Hide(duration, [onCompleted = std::move(onCompleted)] {
        // The panel is looked up again because it may have been cleared or replaced while the
        // animation ran. It is switched off before onCompleted, so a callback that calls Show
        // again is not undone by this code.
        if (IOverlayPanel* current = Panel()) {
            current->SetState(false);
            current->SetLoadingState(false);
        }
        if (onCompleted) onCompleted();
    });
}

void Overlay::Clear() {
    State& s = S();
    // The panel cleans up while it still exists; the next line destroys it if it was built here.
    if (IOverlayPanel* panel = Panel()) panel->Clear();
    s = State{};
}

}  // namespace Corvane
