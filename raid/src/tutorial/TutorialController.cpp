/*
 * Keeps the registry of tutorials, the pool of text labels and the controller that drives the
 * guide arrows. Init makes this object the current controller and builds the pools; tutorials are
 * registered by pointer and initialised when first fetched or activated. OnDestroy of the current
 * controller drops the pools and unloads the registered tutorials that still exist.
 */
#include "raid/tutorial/TutorialController.hpp"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.hpp"
#include "framework/pool/Pool.hpp"
#include "framework/pool/PoolManager.hpp"
#include "raid/tutorial/DistanceToggle.hpp"
#include "ServiceState.hpp"

namespace {

struct Entry {
    ITutorial* tutorial = nullptr;
    // Empty once a tutorial that is an engine object (a level behaviour, a scene tutorial) is gone.
    engine::Ref<const engine::Object> owner;
    bool isObject = false;
    // An engine object is handed out while its owner reference is alive. Another tutorial is
    // returned unchecked, so it has to be removed with RemoveTutorial before it is deleted.
    ITutorial* get() const { return !isObject || owner ? tutorial : nullptr; }
};

struct State {
    engine::Ref<TutorialController> tutorialController;
    std::vector<Entry> registeredTutorials;
    std::unique_ptr<Corvane::Pool> labelPool;
    bool isTutorialSkipped = false;
};

State& S() { return ServiceState<State>(); }

void DropLabelPool(State& s) {
    if (s.labelPool) Corvane::PoolManager::DestroyPool(s.labelPool.get());
    s.labelPool.reset();
}

// Brings a tutorial into use: Init is skipped while IsInitialised holds, and a set skip flag
// finishes the tutorial straight after.
void Ready(ITutorial* tutorial) {
    if (!tutorial->IsInitialised()) tutorial->Init();
    if (S().isTutorialSkipped) tutorial->FinishTutorial();
}

}  // namespace

void TutorialController::Awake() { Init(); }

void TutorialController::Init() {
    State& s = S();
    s.tutorialController = this;
    s.isTutorialSkipped = false;
    DropLabelPool(s);
    s.labelPool = std::make_unique<Corvane::Pool>(labelPrefab, labelPrefab.name);
    navigationArrowController.Init();
}

void TutorialController::LateUpdate() {
    // Arrow state is shared, so the current controller alone updates it; a second one would drive
    // the arrows twice a frame.
    if (S().tutorialController.get() == this) NavigationArrowController::LateUpdate();
}

void TutorialController::OnDestroy() {
    State& s = S();
    // A controller that was already replaced leaves the shared pools to its successor.
    if (s.tutorialController.get() != this) return;
    DropLabelPool(s);
    NavigationArrowController::Unload();
    DistanceToggle::Unload();
    std::vector<Entry> tutorials;
    // The list is swapped out first, so a tutorial may call RemoveTutorial from its Unload without
    // disturbing this loop.
    tutorials.swap(s.registeredTutorials);
    for (const Entry& e : tutorials)
        if (ITutorial* t = e.get()) t->Unload();
    s.tutorialController.reset();
}

void TutorialController::RegisterTutorial(ITutorial* tutorial) {
    if (!tutorial) return;
    auto& list = S().registeredTutorials;
    if (std::any_of(list.begin(), list.end(), [tutorial](const Entry& e) { return e.tutorial == tutorial; })) return;
    const auto* object = dynamic_cast<const engine::Object*>(tutorial);
    list.push_back(Entry{tutorial, engine::Ref<const engine::Object>(object), object != nullptr});
}

void TutorialController::RemoveTutorial(ITutorial* tutorial) {
    std::erase_if(S().registeredTutorials, [tutorial](const Entry& e) { return e.tutorial == tutorial; });
}

ITutorial* TutorialController::GetTutorial(TutorialID id) {
    for (const Entry& e : S().registeredTutorials) {
        ITutorial* tutorial = e.get();
        if (!tutorial || tutorial->TutorialID() != id) continue;
        Ready(tutorial);
        return tutorial;
    }
    return nullptr;
}

void TutorialController::ActivateTutorial(ITutorial* tutorial) {
    if (tutorial) Ready(tutorial);
}

TutorialLabelBehaviour* TutorialController::CreateTutorialLabel(const std::string& text, engine::Transform* parent,
                                                                engine::Vector3 offset) {
    State& s = S();
    if (!s.tutorialController || !s.labelPool) return nullptr;
    auto* label = s.labelPool->GetPooledComponent<TutorialLabelBehaviour>();
    if (!label) return nullptr;
    // The position is set before Activate shows the object, so it does not appear at its old
    // place.
    if (parent) label->transform()->SetPosition(parent->position() + offset);
    label->Activate(text, parent, offset);
    return label;
}

void TutorialController::UnloadStatic() {
    State& s = S();
    // Registrations are dropped here without calling Unload, unlike in OnDestroy.
    s.registeredTutorials.clear();
    DropLabelPool(s);
    s.isTutorialSkipped = false;
}

TutorialController* TutorialController::Instance() { return S().tutorialController.get(); }
bool TutorialController::IsTutorialSkipped() { return S().isTutorialSkipped; }
size_t TutorialController::RegisteredCount() { return S().registeredTutorials.size(); }
