#pragma once
// Marks a settings row that holds several buttons side by side.
#include "engine/core/Component.hpp"

class SettingsElementsGroup : public engine::Component {
public:
    // At least one direct child object is active.
    bool IsGroupActive() const;
};
