#pragma once
// The few shapes the UI templates are built from: rects placed against an anchor, images with sheet
// sprites, labels and buttons. A sprite that the sheet lacks leaves a plain colour rect.
#include <string>

#include "engine/ui/UI.hpp"

namespace content::ui {

// A rect of `size` whose pivot sits at `anchor` of both itself and its parent, moved by `offset`.
engine::GameObject* Place(const char* name, engine::Transform* parent, engine::Vector2 anchor,
                          engine::Vector2 offset, engine::Vector2 size);
// A rect that covers its parent.
engine::GameObject* Cover(const char* name, engine::Transform* parent);
engine::ui::Image* AddImage(engine::GameObject* go, const std::string& sprite, engine::Color color,
                            bool takesPointer = true);
// A rich-text label with the inline coin and advert icons; it never takes the pointer.
engine::ui::Text* AddLabel(engine::GameObject* go, const std::string& text, float fontSize,
                           engine::ui::TextAnchor alignment, engine::Color color = engine::Color::white());
// A button drawn with the button sprite and a centred caption child named "Caption".
engine::ui::Button* AddButton(engine::GameObject* go, const std::string& caption, engine::Color color,
                              float fontSize = 22);

}  // namespace content::ui
