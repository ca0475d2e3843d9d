#include "raid/drop/Drop.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "raid/drop/BaseDropBehavior.hpp"
#include "ServiceState.hpp"

namespace {

struct State {
    DropableItemSettings* settings = nullptr;
    std::vector<engine::Ref<BaseDropBehavior>> activeObjects;
};

State& S() { return ServiceState<State>(); }

}  // namespace

void Drop::Init(DropableItemSettings* settings) { S().settings = settings; }

void Drop::Unload() { S() = State{}; }

void Drop::OnRoomLoaded() {}

void Drop::DestroyActiveObjects() {
    for (BaseDropBehavior* drop : ActiveObjects()) {
        drop->Unload();
        engine::Destroy(drop->gameObject());
    }
    S().activeObjects.clear();
}

void Drop::AutoCollect() {
    for (BaseDropBehavior* drop : ActiveObjects())
        if (!drop->IsPicked()) drop->Pick(false);
}

void Drop::AddObject(BaseDropBehavior* drop) {
    if (drop) S().activeObjects.emplace_back(drop);
}

void Drop::RemoveObject(BaseDropBehavior* drop) {
    std::erase_if(S().activeObjects, [drop](const engine::Ref<BaseDropBehavior>& r) { return !r || r.get() == drop; });
}

std::vector<BaseDropBehavior*> Drop::ActiveObjects() {
    std::erase_if(S().activeObjects, [](const engine::Ref<BaseDropBehavior>& r) { return !r; });
    std::vector<BaseDropBehavior*> out;
    for (const auto& r : S().activeObjects) out.push_back(r.get());
    return out;
}

DropableItemSettings* Drop::Settings() { return S().settings; }
