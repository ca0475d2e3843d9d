// The item panel: a dimmed layer over the whole screen (it takes the presses meant for the cells below)
// with the panel in its middle: icon on its quality tint, name, kind, quality, quantity, description,
// the four action buttons in a row that closes up around hidden ones, and a close control.
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/SpriteSheet.hpp"
#include "raid/inventory/ui/DesUI.hpp"
#include "templates/Templates.hpp"
#include "ui/Widgets.hpp"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::TextAnchor;

// At an alpha of 0.6 the screen behind stays visible, but darkened.
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kFrame{0.16f, 0.17f, 0.19f, 1.0f};
constexpr Color kMuted{0.75f, 0.77f, 0.8f, 1.0f};
// Anchor for the parts laid out from the frame's upper left corner: positive x goes right and
// negative y goes down.
const Vector2 kTopLeft{0.0f, 1.0f};

using ui::RichLabel;
using ui::Skin;

// One of the action buttons and its caption.
engine::ui::Button* ActionButton(Transform* row, const char* name, const char* caption, Color color,
                                 engine::ui::Text*& captionText) {
    engine::ui::Button* button = ui::Button(name, row, Vector2(0.5f), Vector2(0.0f), {210, 96}, caption);
    // Skin returns the image it was given, so the tint can be set in the same statement.
    Skin(button->GetComponent<engine::ui::Image>(), "button")->color = color;
    // Four buttons of 210 with three gaps of 16 need 888, which fits the row's width of 900. A
    // wider button or a fifth one would not fit.
    button->gameObject()->AddComponent<engine::ui::LayoutElement>()->preferredWidth_ = 210;
    // The caption is handed back through the reference parameter, so the caller can keep the text
    // as well as the button.
    captionText = button->GetComponentInChildren<engine::ui::Text>();
    captionText->fontSize = 30;
    captionText->spriteSheet = engine::AssetDatabase::TryGet<engine::ui::SpriteSheet>("TextSprites");
    return button;
}

// Builds the panel from back to front: dimmed root, frame, item details, button row and close
// control. The DesUI component comes last and is then given references to the parts it works with.
GameObject* BuildDesUI(Transform* parent) {
    GameObject* root = ui::Stretch(kDesUITemplate, parent);
    ui::Panel(root, kDim, true);
    // Sits on the root, so its alpha and input settings apply to the dimmed layer and the whole
    // frame together.
    auto* group = root->AddComponent<engine::ui::CanvasGroup>();

    // The frame takes presses too, so a click between its buttons stops at the frame and does not
    // reach the dimmed layer.
    GameObject* frame = ui::Rect("DesUI_Item", root->transform(), Vector2(0.5f), Vector2(0.0f), {960, 660});
    Skin(ui::Panel(frame, kFrame, true), "panel");

    GameObject* tintBox = ui::Rect("QualityColor", frame->transform(), kTopLeft, {40, -40}, {200, 200});
    engine::ui::Image* tint = Skin(ui::Panel(tintBox, Color::white(), false), "cell");
    GameObject* iconBox = ui::Rect("Icon", tintBox->transform(), Vector2(0.5f), Vector2(0.0f), {160, 160});
    engine::ui::Image* icon = ui::Panel(iconBox, Color::white(), false);
    // Item pictures that are not square keep their proportions inside the 160 by 160 box.
    icon->preserveAspect = true;
    // Created after the icon under the same parent, so the number is drawn over the picture.
    engine::ui::Text* quantity = RichLabel(ui::Rect("QuantityText", tintBox->transform(), {1, 0}, {-10, 6}, {180, 44}),
                                           32, TextAnchor::LowerRight);

    engine::ui::Text* name =
        RichLabel(ui::Rect("NameText", frame->transform(), kTopLeft, {280, -50}, {560, 64}), 48, TextAnchor::MiddleLeft);
    name->fontStyle = engine::ui::FontStyle::Bold;
    engine::ui::Text* type = RichLabel(ui::Rect("TypeText", frame->transform(), kTopLeft, {280, -130}, {280, 48}), 36,
                                       TextAnchor::MiddleLeft, kMuted);
    // Shares a line with the kind: that text starts at 280 and is 280 wide, which leaves a gap of
    // 20 before this one at 580.
    engine::ui::Text* quality = RichLabel(ui::Rect("QualityText", frame->transform(), kTopLeft, {580, -130}, {280, 48}),
                                          36, TextAnchor::MiddleLeft, kMuted);
    engine::ui::Text* description = RichLabel(
        ui::Rect("DesText", frame->transform(), kTopLeft, {40, -270}, {880, 240}), 32, TextAnchor::UpperLeft);

    GameObject* row = ui::Rect("Buttons", frame->transform(), {0.5f, 0.0f}, {0, 36}, {900, 96});
    auto* layout = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->spacing = 16;
    layout->childAlignment = TextAnchor::MiddleCenter;
    // Keeps the buttons at their preferred width instead of stretching them over the row. With two
    // hidden, the other two take 2 * 210 + 16 = 436 and stay centred.
    layout->childForceExpandWidth = false;
    // Only the sell and repair captions are kept for the panel. The other two calls need a
    // variable for the reference parameter, and both write to the same one.
    engine::ui::Text *sellText = nullptr, *repairText = nullptr, *unused = nullptr;
    // The order of creation is the order in the row, left to right: sell, repair, split, discard.
    engine::ui::Button* sell = ActionButton(row->transform(), "出售Button", "出售", {0.85f, 0.62f, 0.16f, 1}, sellText);
    engine::ui::Button* repair = ActionButton(row->transform(), "修复Button", "修复", {0.25f, 0.55f, 0.85f, 1}, repairText);
    engine::ui::Button* split = ActionButton(row->transform(), "分割Button", "分割", {0.35f, 0.6f, 0.4f, 1}, unused);
    engine::ui::Button* discard = ActionButton(row->transform(), "丢弃Button", "丢弃", {0.75f, 0.25f, 0.22f, 1}, unused);

    GameObject* closeBox = ui::Rect("Close", frame->transform(), {1, 1}, {-20, -20}, {80, 80});
    Skin(ui::Panel(closeBox, Color::white(), true), "close");
    auto* close = closeBox->AddComponent<engine::ui::Button>();

    // The fields below are filled after the component is attached, so code that runs during
    // AddComponent would still find them unset.
    auto* panel = root->AddComponent<DesUI>();
    panel->SelfCanvasGroup = group;
    panel->DesUI_Item = frame;
    panel->NameText = name;
    panel->TypeText = type;
    panel->QualityText = quality;
    panel->QuantityText = quantity;
    panel->DesText = description;
    panel->修复Text = repairText;
    panel->出售Text = sellText;
    panel->QualityColor = tint;
    panel->Icon = icon;
    panel->修复Button = repair;
    panel->分割Button = split;
    panel->出售Button = sell;
    panel->丢弃Button = discard;
    // Closing is wired here, so the panel has no field for this button. The lambda holds a plain
    // pointer to the panel, which sits on the root above the button.
    close->onClick.Add(panel, [panel] { panel->Exit(); });
    return root;
}

}  // namespace

void RegisterDesUITemplate() { engine::Templates::Register(kDesUITemplate, BuildDesUI); }

}  // namespace content
