/*
 * Keeps one live camp menu reachable through a weak static reference, shows the inventory's coins
 * and finds buttons and places by name. Awake fills the reference; OnDestroy and the engine reset
 * empty it, so callers must expect null.
 */
#include "camp/scene/CampMenu.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "raid/inventory/InventoryManager.hpp"

namespace {

engine::Ref<CampMenu>& Live() {
    static engine::Ref<CampMenu> live = [] {
        engine::Loop::AddResetHook([] { Live() = {}; });
        return engine::Ref<CampMenu>();
    }();
    return live;
}

}  // namespace

void CampMenu::Awake() { Live() = this; }

void CampMenu::OnDestroy() {
    if (Live().get() == this) Live() = {};
}

CampMenu* CampMenu::Instance() { return Live().get(); }

void CampMenu::Start() {
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory) return;
    auto show = [this] {
        InventoryManager* live = InventoryManager::Instance();
        if (CostPanel* coins = _CostPanel.get(); coins && live) coins->Set(live->Cost);
    };
    inventory->OnCostEvent.Add(this, show);
    // The first fill; without it the coins would wait for the event.
    show();
}

// Entries whose object is gone are passed over, so a later one of the same name can still match; a
// miss logs a warning and gives null.
engine::GameObject* CampMenu::Find(const std::vector<Named>& list, std::string_view name, const char* what) const {
    for (const Named& entry : list)
        if (entry.name == name && entry.object) return entry.object.get();
    engine::Log::Warning("[Camp] No " + std::string(what) + " named \"" + std::string(name) + "\".");
    return nullptr;
}

engine::ui::Button* CampMenu::Button(std::string_view name) const {
    engine::GameObject* go = Find(Buttons, name, "button");
    return go ? go->GetComponent<engine::ui::Button>() : nullptr;
}

engine::Transform* CampMenu::Place(std::string_view name) const {
    engine::GameObject* go = Find(Places, name, "place");
    return go ? go->transform() : nullptr;
}
