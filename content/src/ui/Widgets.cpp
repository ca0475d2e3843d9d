/*
 * Builds canvases, rects and simple widgets for layouts made in code. Canvas gives a root that
 * scales and takes input, Rect and Stretch create children under it, and Panel, Label, Skin and
 * RichLabel add or dress the graphic on such an object. Each returns what it made or changed, so
 * calls can be nested, as in a Label on a Stretch. Button shows the usual combination.
 */
#include "ui/Widgets.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/ui/Button.hpp"

namespace content::ui {

// Creates the object without a parent; a caller that wants it under another object sets the parent
// afterwards.
engine::GameObject* Canvas(const std::string& name, int sortingOrder) {
    engine::GameObject* go = engine::ui::CreateUIObject(name);
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = go->AddComponent<engine::ui::CanvasScaler>();
    // Sizes and offsets below this canvas are therefore in units of the reference resolution, not
    // in screen pixels.
    scaler->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kReferenceResolution;
    // Without a raycaster the canvas's graphics would get no pointer events, whatever their
    // raycastTarget says.
    go->AddComponent<engine::ui::GraphicRaycaster>();
    return go;
}

engine::GameObject* Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, Vector2 size) {
    engine::GameObject* go = engine::ui::CreateUIObject(name, parent);
    engine::ui::RectTransform* rt = engine::ui::RectOf(go);
    rt->SetAnchors(anchor, anchor);
    // Using the anchor as pivot keeps the rect on its side of the parent: with anchor {0.5, 0} and
    // offset {0, 8} its bottom edge lies 8 units above the parent's bottom.
    rt->SetPivot(anchor);
    // The anchors coincide, so the size delta is the full size and does not follow the parent's.
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(offset);
    return go;
}

engine::GameObject* Stretch(const std::string& name, Transform* parent) {
    engine::GameObject* go = engine::ui::CreateUIObject(name, parent);
    engine::ui::RectOf(go)->StretchToParent();
    return go;
}

engine::ui::Image* Panel(engine::GameObject* go, Color color, bool raycastTarget) {
    auto* image = go->AddComponent<engine::ui::Image>();
    image->color = color;
    // Decides whether the panel catches presses or lets them through to what lies behind, so each
    // caller has to choose.
    image->raycastTarget = raycastTarget;
    return image;
}

engine::ui::Text* Label(engine::GameObject* go, const std::string& text, float fontSize,
                        engine::ui::TextAnchor alignment) {
    auto* label = go->AddComponent<engine::ui::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->alignment = alignment;
    // Text over a button or panel must not catch the press meant for it; a caller that wants a
    // clickable text sets this again afterwards.
    label->raycastTarget = false;
    return label;
}

engine::ui::Button* Button(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, Vector2 size,
                           const std::string& label) {
    engine::GameObject* go = Rect(name, parent, anchor, offset, size);
    // The panel must take the pointer, since the label on top does not and the button needs a
    // graphic to be hit.
    Panel(go, Color(0.86f, 0.55f, 0.18f, 1.0f), true);
    auto* button = go->AddComponent<engine::ui::Button>();
    Label(Stretch("Text", go->transform()), label, 44.0f);
    return button;
}

// Changes the sprite and perhaps the type, never the colour, so the tint given to Panel() still
// applies. The image must not be null; it is returned so that the call can wrap Panel().
engine::ui::Image* Skin(engine::ui::Image* image, const char* sprite) {
    image->sprite = engine::AssetDatabase::TryGet<engine::ui::Sprite>(sprite);
    // The null test comes first, so a missing sprite leaves the image type as it was.
    if (image->sprite && image->hasBorder()) image->type = engine::ui::ImageType::Sliced;
    return image;
}

// Starts empty, so the caller sets the text later through the returned pointer. The colour is set
// here because Label() takes none.
engine::ui::Text* RichLabel(engine::GameObject* go, float fontSize, engine::ui::TextAnchor alignment, Color color) {
    engine::ui::Text* text = Label(go, "", fontSize, alignment);
    text->color = color;
    text->spriteSheet = engine::AssetDatabase::TryGet<engine::ui::SpriteSheet>("TextSprites");
    return text;
}

}  // namespace content::ui
