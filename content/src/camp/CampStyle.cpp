#include "camp/CampStyle.hpp"

#include "engine/assets/AssetDatabase.hpp"

namespace content::camp_style {

engine::GameObject* CampCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* go = ui::Canvas(name, sortingOrder);
    auto* scaler = go->GetComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = {kShortSide, kShortSide};
    scaler->screenMatchMode = engine::ui::ScreenMatchMode::Expand;
    return go;
}

engine::ui::Image* FramePanel(engine::GameObject* go, Color color) {
    return ui::Skin(ui::Panel(go, color, true), "panel");
}

engine::ui::Button* SmallButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset,
                                Vector2 size, const std::string& caption, Color color, float fontSize) {
    engine::ui::Button* button = ui::Button(name, parent, anchor, offset, size, caption);
    ui::Skin(button->GetComponent<engine::ui::Image>(), "button")->color = color;
    engine::ui::Text* text = button->GetComponentInChildren<engine::ui::Text>();
    text->fontSize = fontSize;
    text->spriteSheet = engine::AssetDatabase::TryGet<engine::ui::SpriteSheet>("TextSprites");
    return button;
}

engine::ui::Button* CloseButton(Transform* parent, Vector2 anchor, Vector2 offset, float size) {
    engine::GameObject* box = ui::Rect("Close", parent, anchor, offset, {size, size});
    ui::Skin(ui::Panel(box, Color::white(), true), "close");
    return box->AddComponent<engine::ui::Button>();
}

}  // namespace content::camp_style
