/*
 * Joins the online layer to the game in separate steps that are called from outside. One step
 * registers the asset types, another hooks up the login, hands LoginManager the coin payout and
 * registers two panel templates, and the last puts those panels into the camp. The templates are
 * the link between the last two: InstallOnline must have run before PlaceOnlinePanels, which
 * dereferences the looked-up templates without checking them. The payout runs apart from the
 * panels and reaches the coins through the inventory that exists at that moment.
 */
#include "camp/scene/CampMenu.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "onlineservices/OnlineServices.hpp"
#include "online/ads/AdvertAccount.hpp"
#include "online/giftcode/SDKUI.hpp"
#include "online/leaderboard/RecordBlackboard.hpp"
#include "online/login/LoadingLogin.hpp"
#include "online/login/LoginManager.hpp"
#include "online/login/VossikSettings.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "ui/Widgets.hpp"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr Color kFrame{0.16f, 0.17f, 0.19f, 0.96f};

// Coins of a redeemed gift code. In a raid only the coins are stored (the raid's lists must not be), and
// every raid exit saves them again from the raid's inventory; in the camp they are stored with the rest.
void PayGiftCode(int32_t coins) {
    InventoryManager* inventory = InventoryManager::Instance();
    // With no inventory the payout ends here: no coins are added, and the log line with the amount
    // is the only trace this function leaves of it.
    if (!inventory) {
        engine::Log::Error("[Online] A gift-code payout of " + std::to_string(coins) + " coins found no inventory.");
        return;
    }
    if (inventory->IsGame)
        InventoryManager::AddCostAlone(coins);
    else
        InventoryManager::AddCost(coins);
}

// A band across the parent between two heights (fractions of its rect).
GameObject* Band(const std::string& name, Transform* parent, float bottom, float top) {
    // The heights are fractions measured from the bottom. In a parent 1000 units high, a band from
    // 0.84 to 0.98 runs from 840 to 980 and is 140 high; the sides always leave 5% free.
    GameObject* go = engine::ui::CreateUIObject(name, parent);
    engine::ui::RectTransform* rt = engine::ui::RectOf(go);
    rt->SetAnchors({0.05f, bottom}, {0.95f, top});
    // With the anchors apart, the size delta is added to the anchored area, so zero makes the rect
    // exactly that area and lets it follow the parent's size.
    rt->SetSizeDelta(Vector2(0.0f));
    return go;
}

// One board row: its name, the player's score and the row's button.
engine::ui::Text* BoardRow(Transform* board, const char* name, float bottom, engine::Ref<engine::ui::Button>& button) {
    // The score text is the return value and the button comes back through the reference, so one
    // call fills both of a board's fields.
    GameObject* row = Band(std::string(name) + "Row", board, bottom, bottom + 0.14f);
    ui::Panel(row, Color(0.22f, 0.23f, 0.26f, 1.0f), true);
    ui::Label(ui::Stretch("Name", row->transform()), std::string("  ") + name, 32.0f, engine::ui::TextAnchor::MiddleLeft);
    GameObject* scoreBox = ui::Stretch(std::string(name) + "Text", row->transform());
    // Pulls the right edge in by 16 units, which keeps the right-aligned score off the row's
    // border. The name on the other side gets its gap from two leading spaces.
    engine::ui::RectOf(scoreBox)->SetOffsetMax({-16.0f, 0.0f});
    engine::ui::Text* score = ui::Label(scoreBox, "--", 32.0f, engine::ui::TextAnchor::MiddleRight);
    // The button sits on the row itself rather than on a label, so the whole row is the thing to
    // press.
    button = row->AddComponent<engine::ui::Button>();
    return score;
}

// The board fills whatever rect it is built under (the camp gives it a place on the left).
void RegisterRecordBlackboardTemplate() {
    engine::Templates::Register(kRecordBlackboardTemplate, [](Transform* parent) {
        GameObject* root = ui::Stretch(kRecordBlackboardTemplate, parent);
        ui::Panel(root, kFrame, true);
        ui::Label(Band("Title", root->transform(), 0.84f, 0.98f), "排行榜", 40.0f);
        auto* board = root->AddComponent<RecordBlackboard>();
        // Rows are 0.14 high and start 0.16 apart, which leaves gaps of 0.02. The top row ends at
        // 0.81, under the title's 0.84, and the lowest starts at 0.19, above the open button's
        // 0.15. A further row would need these numbers changed.
        board->搜刮Text = BoardRow(root->transform(), "搜刮", 0.67f, board->搜刮Button);
        board->打击Text = BoardRow(root->transform(), "打击", 0.51f, board->打击Button);
        board->撤离Text = BoardRow(root->transform(), "撤离", 0.35f, board->撤离Button);
        board->非洲之星Text = BoardRow(root->transform(), "非洲之星", 0.19f, board->非洲之星Button);
        GameObject* open = Band("OpenLeaderboardButton", root->transform(), 0.03f, 0.15f);
        ui::Panel(open, Color(0.86f, 0.55f, 0.18f, 1.0f), true);
        ui::Label(ui::Stretch("Text", open->transform()), "查看排行榜", 32.0f);
        board->OpenLeaderboardButton = open->AddComponent<engine::ui::Button>();
        return root;
    });
}

void RegisterSDKUITemplate() {
    engine::Templates::Register(kSDKUITemplate, [](Transform* parent) {
        GameObject* root = ui::Stretch(kSDKUITemplate, parent);
        GameObject* frame = ui::Stretch("Frame", root->transform());
        ui::Panel(frame, Color(0.0f, 0.0f, 0.0f, 0.6f), true);  // takes the presses meant for the camp
        // The dim layer and the box both hang under the frame, so this one group covers all that
        // is visible of the panel, while the SDKUI component sits outside it on the root.
        auto* group = frame->AddComponent<engine::ui::CanvasGroup>();
        GameObject* box = ui::Rect("Box", frame->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 620.0f});
        ui::Panel(box, kFrame, true);
        ui::Label(ui::Rect("Title", box->transform(), {0.5f, 1.0f}, {0.0f, -70.0f}, {800.0f, 100.0f}), "礼包码兑换",
                  56.0f);

        GameObject* field = ui::Rect("InputField", box->transform(), {0.5f, 0.5f}, {0.0f, 40.0f}, {760.0f, 120.0f});
        ui::Panel(field, Color(0.95f, 0.95f, 0.95f, 1.0f), true);
        engine::ui::Text* typed = ui::Label(ui::Stretch("Text", field->transform()), "", 44.0f);
        typed->color = Color(0.1f, 0.1f, 0.1f, 1.0f);
        engine::ui::Text* hint = ui::Label(ui::Stretch("Placeholder", field->transform()), "请输入礼包码", 44.0f);
        hint->color = Color(0.5f, 0.5f, 0.5f, 1.0f);
        auto* input = field->AddComponent<engine::ui::InputField>();
        input->textComponent = typed;
        input->placeholder = hint;
        // The limit comes from LoginManager's own constant, so the field and the login cannot
        // drift apart over the longest code.
        input->characterLimit = int(LoginManager::MaxGiftCodeLength);

        auto* panel = root->AddComponent<SDKUI>();
        panel->SelfCanvasGroup = group;
        panel->InputField = input;
        panel->兑换Button = ui::Button("兑换Button", box->transform(), {0.5f, 0.0f}, {0.0f, 90.0f}, {460.0f, 120.0f}, "兑换");
        engine::ui::Button* close =
            ui::Button("ExitButton", box->transform(), {1.0f, 1.0f}, {-20.0f, -20.0f}, {100.0f, 100.0f}, "X");
        // Only the exit button is wired here. The redeem button is just handed to the panel as a
        // field.
        close->onClick.Add(panel, [panel] { panel->Exit(); });
        return root;
    });
}

}  // namespace

void RegisterOnlineAssetTypes() {
    AdvertAccount::RegisterAssetType();
    VossikSettings::RegisterAssetType();
}

// The board is optional and is skipped when the menu has no place for it. The gift panel is always
// built on the canvas; without a gift-code button in the menu, nothing here opens it.
void PlaceOnlinePanels(Transform* canvas, CampMenu& menu) {
    if (Transform* place = menu.Place(CampMenu::RecordBlackboardPlace))
        engine::Instantiate(*engine::Templates::Find(kRecordBlackboardTemplate), place);
    auto* gift = engine::Instantiate(*engine::Templates::Find(kSDKUITemplate), canvas)->GetComponent<SDKUI>();
    if (engine::ui::Button* button = menu.Button(CampMenu::GiftCodeButton))
        button->onClick.Add(gift, [gift] { gift->Open(); });
}

void InstallOnline() {
    LoadingLogin::Install();
    // The payout is passed as a function, so the inventory is looked up at each payout and need
    // not exist yet when this runs.
    LoginManager::SetGiftCodePayout(PayGiftCode);
    RegisterRecordBlackboardTemplate();
    RegisterSDKUITemplate();
}

}  // namespace content
