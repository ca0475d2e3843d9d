/*
 * Shows toast messages through the one live MessageUI. The static calls look it up and log a
 * warning when there is none; Show then takes an item from a list that grows on demand and reuses
 * items whose object is inactive.
 */
#include "framework/messages/MessageUI.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "framework/core/TemplateCopy.hpp"

namespace Corvane {
namespace {

engine::Ref<MessageUI>& Live() {
    static engine::Ref<MessageUI> live;
    static const bool hooked = (engine::Loop::AddResetHook([] { MessageUI::Reset(); }), true);
    (void)hooked;
    return live;
}

MessageUI* Service(const std::string& message) {
    MessageUI* ui = Live().get();
    if (!ui) engine::Log::Warning("[Message UI]: There's no MessageUI in this scene. Not shown: " + message);
    return ui;
}

}  // namespace

MessageUI* MessageUI::Instance() { return Live().get(); }
void MessageUI::Reset() { Live().reset(); }

// The latest object to awake takes over as the live one.
void MessageUI::Awake() { Live() = this; }

void MessageUI::ShowMessage(const std::string& message) {
    if (MessageUI* ui = Service(message)) ui->Show(message);
}

void MessageUI::HaveShowMessage(const std::string& message) {
    MessageUI* ui = Service(message);
    if (!ui) return;
    // Compares only with toasts still on screen, so the same text can be shown again once its item
    // is inactive.
    for (const auto& item : ui->MessageUI_Items)
        if (item && item->gameObject()->activeSelf() && item->text() == message) return;
    ui->Show(message);
}

void MessageUI::Show(const std::string& message) {
    MessageUI_Item* item = TakeItem();
    if (!item) return;
    // Chooses the delay before hiding: GameTime from here, or the item's own HideTime. The item
    // waits in real time in both cases.
    if (IsGameTime)
        item->Show(message, GameTime);
    else
        item->Show(message);
}

MessageUI_Item* MessageUI::TakeItem() {
    // Items destroyed with something else are dropped, not handed out again.
    std::erase_if(MessageUI_Items, [](const engine::Ref<MessageUI_Item>& item) { return !item; });
    // With three items and two active, the third is reused; with all three active, a fourth is
    // made.
    for (const auto& item : MessageUI_Items)
        if (!item->gameObject()->activeSelf()) {
            item->gameObject()->SetActive(true);
            return item.get();
        }
    engine::Transform* parent = Frame ? Frame.get() : transform();
    MessageUI_Item* item = InstantiateWith<MessageUI_Item>(MessageUI_ItemPrefab, parent);
    if (!item) {
        engine::Log::Error("[Message UI]: The toast template '" + MessageUI_ItemPrefab.name +
                           "' is missing or has no MessageUI_Item.");
        return nullptr;
    }
    MessageUI_Items.push_back(item);
    return item;
}

}  // namespace Corvane
