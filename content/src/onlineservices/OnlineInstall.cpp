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
    if (!inventory) {
        engine::Log::Error("[Online] A gift-code payout of " + std::to_string(coins) + " coins found no inventory.");
        return;
    }
    if (inventory->IsGame)
        InventoryManager::AddCostAlone(coins);
    else
        InventoryManager::AddCost(coins);
}

// One board row: its name, the player's score and the row's button.
engine::ui::Text* BoardRow(Transform* frame, const char* name, float y, engine::Ref<engine::ui::Button>& button) {
    GameObject* row = ui::Rect(std::string(name) + "Row", frame, {0.5f, 1.0f}, {0.0f, y}, {820.0f, 110.0f});
    ui::Panel(row, Color(0.22f, 0.23f, 0.26f, 1.0f), false);
    ui::Label(ui::Rect("Name", row->transform(), {0.0f, 0.5f}, {30.0f, 0.0f}, {300.0f, 90.0f}), name, 44.0f,
              engine::ui::TextAnchor::MiddleLeft);
    engine::ui::Text* score =
        ui::Label(ui::Rect(std::string(name) + "Text", row->transform(), {1.0f, 0.5f}, {-30.0f, 0.0f}, {420.0f, 90.0f}),
                  "--", 44.0f, engine::ui::TextAnchor::MiddleRight);
    button = row->AddComponent<engine::ui::Button>();
    return score;
}

void RegisterRecordBlackboardTemplate() {
    engine::Templates::Register(kRecordBlackboardTemplate, [](Transform* parent) {
        GameObject* root = ui::Rect(kRecordBlackboardTemplate, parent, {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 820.0f});
        ui::Panel(root, kFrame, true);
        ui::Label(ui::Rect("Title", root->transform(), {0.5f, 1.0f}, {0.0f, -70.0f}, {800.0f, 100.0f}), "排行榜", 56.0f);
        auto* board = root->AddComponent<RecordBlackboard>();
        board->搜刮Text = BoardRow(root->transform(), "搜刮", -170.0f, board->搜刮Button);
        board->打击Text = BoardRow(root->transform(), "打击", -300.0f, board->打击Button);
        board->撤离Text = BoardRow(root->transform(), "撤离", -430.0f, board->撤离Button);
        board->非洲之星Text = BoardRow(root->transform(), "非洲之星", -560.0f, board->非洲之星Button);
        board->OpenLeaderboardButton = ui::Button("OpenLeaderboardButton", root->transform(), {0.5f, 0.0f},
                                                  {0.0f, 90.0f}, {560.0f, 120.0f}, "查看排行榜");
        return root;
    });
}

void RegisterSDKUITemplate() {
    engine::Templates::Register(kSDKUITemplate, [](Transform* parent) {
        GameObject* root = ui::Stretch(kSDKUITemplate, parent);
        GameObject* frame = ui::Stretch("Frame", root->transform());
        ui::Panel(frame, Color(0.0f, 0.0f, 0.0f, 0.6f), true);  // takes the presses meant for the camp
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
        input->characterLimit = int(LoginManager::MaxGiftCodeLength);

        auto* panel = root->AddComponent<SDKUI>();
        panel->SelfCanvasGroup = group;
        panel->InputField = input;
        panel->兑换Button = ui::Button("兑换Button", box->transform(), {0.5f, 0.0f}, {0.0f, 90.0f}, {460.0f, 120.0f}, "兑换");
        engine::ui::Button* close =
            ui::Button("ExitButton", box->transform(), {1.0f, 1.0f}, {-20.0f, -20.0f}, {100.0f, 100.0f}, "X");
        close->onClick.Add(panel, [panel] { panel->Exit(); });
        return root;
    });
}

}  // namespace

void RegisterOnlineAssetTypes() {
    AdvertAccount::RegisterAssetType();
    VossikSettings::RegisterAssetType();
}

void InstallOnline() {
    LoadingLogin::Install();
    LoginManager::SetGiftCodePayout(PayGiftCode);
    RegisterRecordBlackboardTemplate();
    RegisterSDKUITemplate();
}

}  // namespace content
