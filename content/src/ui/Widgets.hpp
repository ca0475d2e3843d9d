#pragma once
// Small builders for the canvas layouts of scenes and templates (the editor's role).
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/UI.hpp"

namespace content::ui {

using engine::Color;
using engine::Transform;
using engine::Vector2;

// The portrait layout every screen is drawn for.
inline constexpr Vector2 kReferenceResolution{1080.0f, 1920.0f};

// A root overlay canvas with its scaler (reference resolution) and raycaster.
engine::GameObject* Canvas(const std::string& name, int sortingOrder);
// A rect anchored at `anchor` (a point of the parent's rect), its pivot there, `size` big, `offset` away.
engine::GameObject* Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, Vector2 size);
// A rect over the whole parent.
engine::GameObject* Stretch(const std::string& name, Transform* parent);
engine::ui::Image* Panel(engine::GameObject* go, Color color, bool raycastTarget);
engine::ui::Text* Label(engine::GameObject* go, const std::string& text, float fontSize,
                        engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter);
// A tinted button with a centred label.
engine::ui::Button* Button(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, Vector2 size,
                           const std::string& label);
// Draws the image with a sheet sprite (sliced when it has borders); a missing sprite leaves the colour.
engine::ui::Image* Skin(engine::ui::Image* image, const char* sprite);
// A label whose <sprite=N> tags draw the "TextSprites" sheet (0 the coin, 1 the advert).
engine::ui::Text* RichLabel(engine::GameObject* go, float fontSize, engine::ui::TextAnchor alignment,
                            Color color = Color::white());

}  // namespace content::ui
