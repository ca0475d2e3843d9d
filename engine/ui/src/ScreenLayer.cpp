/*
 * Builds simple full-screen UI layers in code: a root canvas that persists across scene loads,
 * then text, strips and buttons placed under it. Create comes first, and its root's transform can
 * serve as the parent for the Add functions. Most elements go through Area, which positions by
 * anchor fractions, while buttons use a fixed size and offset.
 */
#include "engine/ui/ScreenLayer.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {
namespace {

// With sizeDelta and anchoredPosition at zero the rect equals the anchor box: min 0.25 and max
// 0.75 cover the middle half of the parent and follow its size.
GameObject* Area(const std::string& name, Transform* parent, Vector2 min, Vector2 max) {
    GameObject* go = CreateUIObject(name, parent);
    RectTransform* rt = RectOf(go);
    rt->SetAnchors(min, max);
    rt->SetSizeDelta(Vector2(0.0f));
    rt->SetAnchoredPosition(Vector2(0.0f));
    return go;
}

}  // namespace

GameObject* ScreenLayer::Create(const std::string& name, int above, bool blocking) {
    GameObject* root = CreateUIObject(name);
    DontDestroyOnLoad(root);
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder + above;
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(1080.0f, 1080.0f);
    scaler->screenMatchMode = ScreenMatchMode::Expand;  // 1080 units on the short side, either way up
    root->AddComponent<GraphicRaycaster>();
    if (blocking) {
        auto* dim = Area("Blocker", root->transform(), Vector2(0.0f), Vector2(1.0f))->AddComponent<Image>();
        dim->color = Color(0.02f, 0.02f, 0.03f, 0.92f);
        // Makes the full-screen image a raycast target, so that it can take pointer hits meant for
        // what lies behind the layer.
        dim->raycastTarget = true;
    }
    return root;
}

Text* ScreenLayer::AddText(Transform* parent, const std::string& value, float fontSize, Vector2 min, Vector2 max) {
    auto* text = Area("Text", parent, min, max)->AddComponent<Text>();
    text->SetText(value);
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleCenter;
    // Text ignores raycasts, so a label doesn't take the hits meant for the button image under it.
    text->raycastTarget = false;
    return text;
}

// Returns the text, not the strip; the strip's object is the parent of the text's object.
Text* ScreenLayer::AddStrip(Transform* parent, const std::string& text, float fontSize, Vector2 min, Vector2 max,
                            Color back) {
    GameObject* strip = Area("Strip", parent, min, max);
    auto* image = strip->AddComponent<Image>();
    image->color = back;
    image->raycastTarget = false;
    return AddText(strip->transform(), text, fontSize, Vector2(0.0f), Vector2(1.0f));
}

// The anchors are left as created, so offset is relative to them. The label also names the object,
// which lets FindByPath reach the button by its label unless the label contains '/', where paths
// are split.
Button* ScreenLayer::AddButton(Transform* parent, const std::string& label, Vector2 offset, Vector2 size) {
    GameObject* go = CreateUIObject(label, parent);
    RectTransform* rt = RectOf(go);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(offset);
    auto* image = go->AddComponent<Image>();
    image->color = Color(0.25f, 0.45f, 0.85f, 1.0f);
    AddText(go->transform(), label, 44.0f, Vector2(0.0f), Vector2(1.0f));
    return go->AddComponent<Button>();
}

}  // namespace engine::ui
