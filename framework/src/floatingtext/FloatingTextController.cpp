/*
 * Spawns floating texts by name out of pools. Init registers each valid case under the hash of its
 * name and gives it a pool. The SpawnFloatingText overloads all lead to the one taking a hash and
 * every setting, which finds the case, takes an object from its pool, places it and starts its
 * behaviour. These static calls reach the controller through a shared reference set by Init, and
 * return null while there is none.
 */
#include "framework/floatingtext/FloatingTextController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "framework/core/NameHash.hpp"
#include "framework/core/TemplateCopy.hpp"
#include "framework/pool/Pool.hpp"
#include "framework/pool/PoolManager.hpp"

namespace Corvane {
namespace {

engine::Ref<FloatingTextController>& Live() {
    static engine::Ref<FloatingTextController> live;
    static const bool hooked = [] {
        // Only the reference is dropped on a loop reset; the controller and its pools are not
        // touched.
        engine::Loop::AddResetHook([] { live.reset(); });
        return true;
    }();
    (void)hooked;
    return live;
}

}  // namespace

FloatingTextCase::FloatingTextCase(std::string caseName, engine::ObjectTemplate behaviourTemplate)
    : name(std::move(caseName)), floatingTextBehavior(std::move(behaviourTemplate)) {}
// The destructor and the moves are defined here, where Pool is a complete type, since the owning
// pointer needs that to delete it.
FloatingTextCase::~FloatingTextCase() = default;
FloatingTextCase::FloatingTextCase(FloatingTextCase&&) noexcept = default;
FloatingTextCase& FloatingTextCase::operator=(FloatingTextCase&&) noexcept = default;

void FloatingTextCase::Init() {
    // An existing pool is kept, so running the controller's Init again does not build a second
    // one.
    if (!floatingTextPool) floatingTextPool = std::make_unique<Pool>(floatingTextBehavior);
}

void FloatingTextController::Init() {
    // The controller that ran Init last serves the static calls.
    Live() = this;
    floatingTextLink.clear();
    for (size_t i = 0; i < floatingTextCases.size(); ++i) {
        FloatingTextCase& c = floatingTextCases[i];
        // Each failed check skips just its own case; the others are still registered.
        if (c.name.empty()) {
            engine::Log::Error(
                "[Floating Text]: Floating Text initialization failed. A unique name (ID) must be provided. Please "
                "ensure the 'name' field is not empty before proceeding.");
            continue;
        }
        // Refused here because an object without the behaviour could not show a text when spawned.
        if (!c.floatingTextBehavior || !TemplateCarries<FloatingTextBaseBehavior>(c.floatingTextBehavior)) {
            engine::Log::Error("Floating Text (" + c.name +
                               ") initialization failed. No Floating Text Behavior linked. Please assign a valid "
                               "Floating Text Behavior before proceeding.");
            continue;
        }
        const int32_t hash = NameHash(c.name);
        // Spawning looks at the hash alone, so two different names that share a hash are refused
        // as well.
        if (floatingTextLink.contains(hash)) {
            engine::Log::Error("[Floating Text]: Floating Text (" + c.name +
                               ") initialization failed. Another case has the same name; the first one is used.");
            continue;
        }
        c.Init();
        // The link stores the position in floatingTextCases, so the list must not be reordered
        // after Init.
        floatingTextLink.emplace(hash, i);
    }
}

FloatingTextCase* FloatingTextController::Find(int32_t hash) {
    auto it = floatingTextLink.find(hash);
    // The size check covers a list that has become shorter since Init.
    return it != floatingTextLink.end() && it->second < floatingTextCases.size() ? &floatingTextCases[it->second]
                                                                                : nullptr;
}

void FloatingTextController::OnDestroy() {
    for (FloatingTextCase& c : floatingTextCases)
        if (Pool* pool = c.FloatingTextPool()) PoolManager::DestroyPool(pool);
    floatingTextLink.clear();
    // A newer controller may already have taken over, and it must stay reachable when this one
    // goes.
    if (Live().get() == this) Live().reset();
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(int32_t hash, const std::string& text,
                                                                    const engine::Vector3& position,
                                                                    const engine::Quaternion& rotation,
                                                                    float scaleMultiplier, engine::Color color) {
    FloatingTextController* controller = Live().get();
    if (!controller) return nullptr;
    FloatingTextCase* c = controller->Find(hash);
    Pool* pool = c ? c->FloatingTextPool() : nullptr;
    engine::GameObject* instance = pool ? pool->GetPooledObject() : nullptr;
    // Null covers an unknown name, a case that failed in Init and a pool that gave no object, so
    // callers must check the result.
    if (!instance) return nullptr;
    // Placed before Activate, because the drift is worked out from the current position: with an
    // offset of 2 upwards, a text put at height 1 ends at height 3.
    instance->transform()->SetPositionAndRotation(position, rotation);
    instance->SetActive(true);
    // Looked up by the base type, so whichever derived behaviour the template carries is found.
    auto* behaviour = instance->GetComponent<FloatingTextBaseBehavior>();
    if (!behaviour) return nullptr;
    behaviour->Activate(text, scaleMultiplier, color);
    return behaviour;
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(int32_t hash, const engine::Vector3& position) {
    return SpawnFloatingText(hash, std::string(), position);
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(int32_t hash, const std::string& text,
                                                                    const engine::Vector3& position) {
    // 1, 0, 0, 0 is the identity rotation with w first. The overload called here has no colour and
    // so ends up with white.
    return SpawnFloatingText(hash, text, position, engine::Quaternion(1, 0, 0, 0), 1.0f);
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(int32_t hash, const std::string& text,
                                                                    const engine::Vector3& position,
                                                                    const engine::Quaternion& rotation,
                                                                    float scaleMultiplier) {
    return SpawnFloatingText(hash, text, position, rotation, scaleMultiplier, engine::Color::white());
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(std::string_view name, const std::string& text,
                                                                    const engine::Vector3& position,
                                                                    const engine::Quaternion& rotation,
                                                                    float scaleMultiplier, engine::Color color) {
    // The name is hashed on each call; a caller that spawns often can keep the result of NameHash
    // and use the hash overloads.
    return SpawnFloatingText(NameHash(name), text, position, rotation, scaleMultiplier, color);
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(std::string_view name,
                                                                    const engine::Vector3& position) {
    return SpawnFloatingText(NameHash(name), position);
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(std::string_view name, const std::string& text,
                                                                    const engine::Vector3& position) {
    return SpawnFloatingText(NameHash(name), text, position);
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(std::string_view name, const std::string& text,
                                                                    const engine::Vector3& position,
                                                                    const engine::Quaternion& rotation,
                                                                    float scaleMultiplier) {
    return SpawnFloatingText(NameHash(name), text, position, rotation, scaleMultiplier);
}

void FloatingTextController::Unload() {
    FloatingTextController* controller = Live().get();
    if (!controller) return;
    // Objects go back to their pools, but the pools and links remain, so spawning still works
    // afterwards; OnDestroy is what takes the pools down.
    for (FloatingTextCase& c : controller->floatingTextCases)
        if (Pool* pool = c.FloatingTextPool()) pool->ReturnToPoolEverything(false);
}

// Null before the first Init, after a loop reset and once the controller in use is destroyed.
FloatingTextController* FloatingTextController::floatingTextController() { return Live().get(); }

}  // namespace Corvane
