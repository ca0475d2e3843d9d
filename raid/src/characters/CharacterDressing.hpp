#pragma once
// Dressing a character model from the equipment lists: the body of the worn costume, the head decoration
// and the backpack model. Shared by the display characters.
#include <string>

#include "engine/anim/AnimatorController.hpp"
#include "engine/core/GameObject.hpp"
#include "raid/characters/BaseCharacterGraphics.hpp"
#include "raid/inventory/InventoryItem_Backpack.hpp"
#include "raid/inventory/InventoryItem_Costume.hpp"
#include "raid/inventory/InventoryItem_Head.hpp"
#include "raid/inventory/InventoryItem_Weapon.hpp"

namespace dressing {

// What is worn, read from the inventory of the scene (none without one).
struct Worn {
    const InventoryItem_Head* head = nullptr;
    const InventoryItem_Costume* costume = nullptr;
    const InventoryItem_Backpack* backpack = nullptr;
    const InventoryItem_Weapon* guns[2] = {nullptr, nullptr};
    std::string costumeProblem;  // why there is no costume to build, for the log; empty when there is one
};
Worn ReadWorn();

// A fresh body of the costume under `parent`, its ragdoll at rest, its hand constraints off and its
// animator given `controller`; null (one log line naming `who`) when the costume has no body template
// that carries the character graphics.
BaseCharacterGraphics* BuildBody(const Worn& worn, engine::Transform* parent,
                                 const engine::AnimatorController* controller, const char* who);

// Empties `point` (its children hide at once and go at the end of the frame), then puts a copy of the
// template named `model` there; an empty name leaves it empty.
void Attach(engine::Transform* point, const std::string& model);
void Empty(engine::Transform* point);
// The head decoration: the head item's model unless the costume hides it, the costume's own decoration
// when no head item is worn.
std::string HeadModel(const Worn& worn);
// The backpack's model (`camp` chooses the camp figure's) unless the costume hides it.
std::string BackpackModel(const Worn& worn, bool camp);

}  // namespace dressing
