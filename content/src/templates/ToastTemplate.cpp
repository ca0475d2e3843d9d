// One toast line: a dark strip with a rich text whose <sprite=0> is the coin and <sprite=1> the advert.
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/SpriteSheet.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "framework/messages/MessageUI.hpp"
#include "framework/messages/MessageUI_Item.hpp"
#include "templates/Templates.hpp"
#include "ui/Widgets.hpp"

namespace content {

// Builds the toast line and the service object that shows such lines. The registered builder makes
// one strip with its fade group, text and MessageUI_Item. BuildToastService makes sure that
// template exists, then gives the MessageUI component the template and the frame that stacks the
// toasts. The toast's layout element and the frame's layout group work together: the first states
// a height, the second places the lines by it.
void RegisterToastTemplate() {
    engine::Templates::Register(kToastTemplate, [](engine::Transform* parent) {
        engine::GameObject* root =
            ui::Rect(kToastTemplate, parent, {0.5f, 1.0f}, {0.0f, 0.0f}, {900.0f, 110.0f});
        ui::Panel(root, engine::Color(0.08f, 0.08f, 0.1f, 0.8f), true);
        auto* layout = root->AddComponent<engine::ui::LayoutElement>();
        // Same height as the rect above; the stacking group reads this value, so change both
        // together.
        layout->preferredHeight_ = 110.0f;
        auto* group = root->AddComponent<engine::ui::CanvasGroup>();
        engine::ui::Text* text = ui::Label(ui::Stretch("Message Text", root->transform()), "", 40.0f);
        // Label() assigns no sheet, so without this the sprite tags would have no icons to draw
        // from.
        text->spriteSheet = engine::AssetDatabase::TryGet<engine::ui::SpriteSheet>("TextSprites");

        auto* item = root->AddComponent<Corvane::MessageUI_Item>();
        item->Fade = 1.0f;
        item->HideTime = 2.0f;
        item->_CanvasGroup = group;
        item->MessageText = text;
        return root;
    });
}

void BuildToastService(engine::Transform* canvas) {
    // The guard lets several canvases build a service while the template is registered once; it
    // also makes the dereference of Find() below valid.
    if (!engine::Templates::Has(kToastTemplate)) RegisterToastTemplate();
    engine::GameObject* go = ui::Stretch("MessageUI", canvas);
    // The frame is 800 high: six toasts take 6 * 110 + 5 * 12 = 720, while a seventh would reach
    // 842 and run past its lower edge.
    engine::GameObject* frame = ui::Rect("Frame", go->transform(), {0.5f, 1.0f}, {0.0f, -420.0f}, {900.0f, 800.0f});
    auto* layout = frame->AddComponent<engine::ui::VerticalLayoutGroup>();
    layout->spacing = 12.0f;
    layout->childAlignment = engine::ui::TextAnchor::UpperCenter;
    // Keeps each toast at its preferred height instead of sharing out the frame's spare height
    // among them.
    layout->childForceExpandHeight = false;

    auto* messages = go->AddComponent<Corvane::MessageUI>();
    messages->MessageUI_ItemPrefab = *engine::Templates::Find(kToastTemplate);
    messages->Frame = frame->transform();
}

}  // namespace content
