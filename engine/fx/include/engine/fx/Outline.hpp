#pragma once
// Marks an object for the renderer's highlight: the outline shows while this component is enabled and
// its object active (the game switches it with SetEnabled).
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Outline : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Color color = Color(1.0f, 0.85f, 0.2f, 1.0f);
    float width = 2.0f;  // pixels

    // The outlines that show now, in the order they were switched on.
    static std::vector<Outline*> Shown();
    // Whether `object` carries an outline that shows now.
    static bool IsShown(const GameObject* object);
};

}  // namespace engine
