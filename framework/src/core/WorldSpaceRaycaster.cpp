/*
 * Keeps the list of enabled world-space buttons and turns a screen position into a press on the
 * nearest one hit. Both forms of Raycast pick the button through FindHit, which also remembers it,
 * so that OnPointerUp can release that same button even if the pointer has moved off it. The list
 * and the pressed button share one state, emptied by the engine loop's reset hook.
 */
#include "framework/core/WorldSpaceRaycaster.hpp"

#include <algorithm>

#include "engine/core/Loop.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "framework/core/WorldSpaceButton.hpp"

namespace Corvane {
namespace {

struct State {
    std::vector<engine::Ref<WorldSpaceButton>> buttons;
    engine::Ref<WorldSpaceButton> pressedButton;
};

State& S() {
    static State s;
    // A static initialiser runs once, so the hook is registered once however often S is called.
    static const bool hooked = (engine::Loop::AddResetHook([] { WorldSpaceRaycaster::Reset(); }), true);
    (void)hooked;
    return s;
}

}  // namespace

void WorldSpaceRaycaster::Add(WorldSpaceButton* button) {
    auto& list = S().buttons;
    // Dead references are swept out here and in Remove, and a button already listed is not added
    // twice.
    std::erase_if(list, [](const engine::Ref<WorldSpaceButton>& b) { return !b; });
    if (std::find(list.begin(), list.end(), button) == list.end()) list.emplace_back(button);
}

void WorldSpaceRaycaster::Remove(WorldSpaceButton* button) {
    std::erase_if(S().buttons, [button](const engine::Ref<WorldSpaceButton>& b) { return !b || b == button; });
}

std::vector<WorldSpaceButton*> WorldSpaceRaycaster::buttons() {
    std::vector<WorldSpaceButton*> out;
    for (const auto& b : S().buttons)
        if (b) out.push_back(b.get());
    return out;
}

WorldSpaceButton* WorldSpaceRaycaster::pressedButton() { return S().pressedButton.get(); }

WorldSpaceButton* WorldSpaceRaycaster::FindHit(engine::Vector2 screenPosition) {
    State& s = S();
    if (buttons().empty()) return nullptr;
    // Cleared before the rays are tested, so a miss leaves no old button for OnPointerUp to
    // release.
    s.pressedButton.reset();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    engine::Vector3 eye = camera->transform()->position();
    WorldSpaceButton* nearest = nullptr;
    float nearestDistance = 0;
    for (WorldSpaceButton* button : buttons()) {
        if (!button->Raycast(ray)) continue;
        // Nearness is taken from the button's position, not from where the ray enters its box. On
        // equal distances the button listed first wins.
        float distance = engine::math::Distance(button->transform()->position(), eye);
        if (!nearest || distance < nearestDistance) {
            nearest = button;
            nearestDistance = distance;
        }
    }
    s.pressedButton = nearest;
    return nearest;
}

bool WorldSpaceRaycaster::Raycast(engine::Vector2 screenPosition) {
    WorldSpaceButton* hit = FindHit(screenPosition);
    if (!hit) return false;
    hit->Press();
    return true;
}

bool WorldSpaceRaycaster::Raycast(engine::ui::PointerEventData& eventData) {
    WorldSpaceButton* hit = FindHit(eventData.position);
    if (!hit) return false;
    hit->Press(eventData);
    return true;
}

void WorldSpaceRaycaster::OnPointerUp(engine::ui::PointerEventData& eventData) {
    State& s = S();
    WorldSpaceButton* pressed = s.pressedButton.get();
    if (!pressed) return;
    // Cleared before Release, so a click handler that ends up here again finds nothing to release
    // twice.
    s.pressedButton.reset();
    pressed->Release(eventData);
}

void WorldSpaceRaycaster::Reset() {
    S().buttons.clear();
    S().pressedButton.reset();
}

}  // namespace Corvane
