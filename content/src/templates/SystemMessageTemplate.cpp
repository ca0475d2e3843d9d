// The system-message overlay: a message line near the top and a busy panel over the whole screen.
#include "engine/core/Templates.hpp"
#include "framework/init/SystemMessage.hpp"
#include "templates/Templates.hpp"
#include "ui/Widgets.hpp"

namespace content {

// Registers a builder that puts together the system-message canvas in code and returns its root.
// The builder makes the canvas, hangs a message strip and a full-screen busy layer under it, then
// hands pointers to their parts to the SystemMessage component on the root. Those pointers are the
// only link made here between the component and the parts, so a part that is replaced must also be
// assigned again at the end.
void RegisterSystemMessageTemplate() {
    engine::Templates::Register(kSystemMessagesTemplate, [](engine::Transform* parent) {
        using engine::Color;
        using engine::Vector2;
        engine::GameObject* root = ui::Canvas(kSystemMessagesTemplate, 1000);
        root->transform()->SetParent(parent, false);
        auto* message = root->AddComponent<Corvane::SystemMessage>();

        // Anchor and pivot are both the top centre, so the strip's top edge lies 240 units below
        // the top and its bottom edge at 240 + 140 = 380.
        engine::GameObject* panel = ui::Rect("Message Panel", root->transform(), {0.5f, 1.0f}, {0.0f, -240.0f},
                                             {960.0f, 140.0f});
        ui::Panel(panel, Color(0.05f, 0.05f, 0.06f, 0.85f), false);
        engine::ui::Text* text = ui::Label(ui::Stretch("Message Text", panel->transform()), "", 40.0f);
        // Label() switches raycastTarget off, so this has to come after the call.
        text->raycastTarget = true;  // a click on the line hides it

        engine::GameObject* busy = ui::Stretch("Loading Panel", root->transform());
        ui::Panel(busy, Color(0.0f, 0.0f, 0.0f, 0.6f), true);  // holds input back while busy
        engine::GameObject* icon = ui::Rect("Loading Icon", busy->transform(), {0.5f, 0.5f}, {0.0f, 80.0f},
                                            {140.0f, 140.0f});
        ui::Panel(icon, Color(0.95f, 0.75f, 0.3f, 1.0f), false);
        engine::ui::Text* status = ui::Label(
            ui::Rect("Loading Status", busy->transform(), {0.5f, 0.5f}, {0.0f, -80.0f}, {960.0f, 90.0f}), "", 38.0f);

        message->messagePanelRectTransform = engine::ui::RectOf(panel);
        message->messageText = text;
        message->loadingPanelObject = busy;
        message->loadingStatusText = status;
        message->loadingIconRectTransform = engine::ui::RectOf(icon);
        return root;
    });
}

}  // namespace content
