/*
 * Makes the basic UI objects that the item panel is assembled from. Place and Cover create an
 * object with its rect; AddImage and AddLabel put a graphic on an existing object; AddButton
 * combines them into a pressable image with a caption child. Images take the pointer unless told
 * otherwise and labels do not, and the buttons depend on that.
 */
#include "UiBuild.hpp"

#include "engine/assets/AssetDatabase.hpp"

namespace content::ui {

using namespace engine;
using namespace engine::ui;

GameObject* Place(const char* name, Transform* parent, Vector2 anchor, Vector2 offset, Vector2 size) {
    GameObject* go = CreateUIObject(name, parent);
    RectTransform* rect = RectOf(go);
    rect->SetAnchors(anchor, anchor);
    // Pivot equals anchor, so an offset works as an inset: anchor {1, 1} with offset {-12, -12}
    // puts the top right corner 12 units inside the parent's.
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return go;
}

GameObject* Cover(const char* name, Transform* parent) {
    GameObject* go = CreateUIObject(name, parent);
    RectOf(go)->StretchToParent();
    return go;
}

Image* AddImage(GameObject* go, const std::string& sprite, Color color, bool takesPointer) {
    Image* image = go->AddComponent<Image>();
    // An empty name means a plain colour rect and skips the lookup.
    if (!sprite.empty()) image->sprite = AssetDatabase::TryGet<Sprite>(sprite);
    // Has to follow the sprite assignment, as the border test concerns the sprite just set.
    // Slicing keeps the corners unstretched at any size.
    if (image->sprite && image->hasBorder()) image->type = ImageType::Sliced;
    image->color = color;
    image->raycastTarget = takesPointer;
    return image;
}

Text* AddLabel(GameObject* go, const std::string& text, float fontSize, TextAnchor alignment, Color color) {
    Text* label = go->AddComponent<Text>();
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = color;
    label->raycastTarget = false;
    label->spriteSheet = AssetDatabase::TryGet<SpriteSheet>("TextSprites");
    label->SetText(text);
    return label;
}

Button* AddButton(GameObject* go, const std::string& caption, Color color, float fontSize) {
    // The image is what receives the press; the caption above it ignores the pointer and so does
    // not get in the way.
    AddImage(go, "button", color);
    Button* button = go->AddComponent<Button>();
    AddLabel(Cover("Caption", go->transform()), caption, fontSize, TextAnchor::MiddleCenter);
    return button;
}

}  // namespace content::ui
