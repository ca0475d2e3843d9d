#pragma once
// The device's own layer over the game: the canvases that the platform stand-ins put up (the SDKs'
// screens, the native toast line). Each sits above every game canvas, survives scene loads and is laid
// out for the 1080x1920 portrait screen. A blocking layer takes every press, so nothing beneath reacts
// while it is up; a plain one lets presses through. Layers are 1080 units on the screen's short side.
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace engine::ui {

class ScreenLayer {
public:
    static constexpr int kSortingOrder = 30000;

    // A new root canvas, `above` orders over the base; with `blocking` a dim panel over the whole screen.
    static GameObject* Create(const std::string& name, int above, bool blocking);
    // A centred text over the part [min, max] of the parent (anchor fractions).
    static Text* AddText(Transform* parent, const std::string& text, float fontSize, Vector2 min, Vector2 max);
    // A text on a dark strip that takes no presses.
    static Text* AddStrip(Transform* parent, const std::string& text, float fontSize, Vector2 min, Vector2 max,
                          Color back);
    // A button `size` big, `offset` from the parent's centre.
    static Button* AddButton(Transform* parent, const std::string& label, Vector2 offset, Vector2 size);
};

}  // namespace engine::ui
