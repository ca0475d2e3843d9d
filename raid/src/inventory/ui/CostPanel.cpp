/*
 * Shows a cost in short form and keeps the full number for the message a click brings up.
 */
#include "raid/inventory/ui/CostPanel.hpp"

#include "engine/ui/PointerEventData.hpp"
#include "inventory/Feedback.hpp"

void CostPanel::Set(int cost) {
    Cost = cost;
    // Cost is stored before this test, so a panel without a label still reports it.
    if (engine::ui::Text* label = text.get()) label->SetText(feedback::FormatAmount(cost));
}

// The toast carries the unabbreviated amount.
void CostPanel::OnPointerClick(engine::ui::PointerEventData&) {
    feedback::ShowMessage(Message + "：" + std::to_string(Cost) + "<sprite=0>");
}
