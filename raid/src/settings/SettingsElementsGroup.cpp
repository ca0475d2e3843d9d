/*
 * A group counts as active while at least one direct child is; an empty one does not.
 */
#include "raid/settings/SettingsElementsGroup.hpp"

#include "engine/core/GameObject.hpp"

bool SettingsElementsGroup::IsGroupActive() const {
    for (engine::Transform* child : transform()->children())
        if (child->gameObject()->activeSelf()) return true;
    return false;
}
