#pragma once
// The scene's toast service: every player-facing message is a toast line taken from a pool of items (an
// inactive item is free; a new one is made from the item template under `Frame` when none is).
// `HaveShowMessage` skips a text that an active toast already shows, so repeated presses do not stack.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Templates.hpp"
#include "framework/messages/MessageUI_Item.hpp"

namespace Corvane {

class MessageUI final : public engine::Component {
public:
    void Awake() override;

    static void ShowMessage(const std::string& message);
    static void HaveShowMessage(const std::string& message);

    bool IsGameTime = false;  // every toast stays GameTime seconds instead of its own HideTime
    float GameTime = 1.0f;
    std::vector<engine::Ref<MessageUI_Item>> MessageUI_Items;  // the pool, in creation order
    engine::ObjectTemplate MessageUI_ItemPrefab;
    engine::Ref<engine::Transform> Frame;  // parent of new toasts; none: this object

    // The service of the scene created last, or null.
    static MessageUI* Instance();
    static void Reset();

private:
    void Show(const std::string& message);
    MessageUI_Item* TakeItem();
};

}  // namespace Corvane
