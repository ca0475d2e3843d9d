/*
 * Enabled outlines stay in a shared list; asking about one object walks that list and compares
 * owners, so its cost grows with the outlines shown.
 */
#include "engine/fx/Outline.hpp"

#include "FxSystem.hpp"

namespace engine {

void Outline::OnEnable() { fx::S().outlines.Add(this); }
void Outline::OnDisable() { fx::S().outlines.Remove(this); }

std::vector<Outline*> Outline::Shown() { return fx::S().outlines.Items(); }

bool Outline::IsShown(const GameObject* object) {
    for (Outline* o : fx::S().outlines.Items())
        if (o->gameObject() == object) return true;
    return false;
}

}  // namespace engine
