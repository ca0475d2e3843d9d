// The camp's gift-code panel: its fades and waits, and one request per press.
#include "GiftCodeFixture.hpp"
#include "engine/core/BuildScope.hpp"
#include "engine/ui/UI.hpp"
#include "framework/tween/Tween.hpp"
#include "online/giftcode/SDKUI.hpp"

namespace {

// The panel component sits on the root object and its canvas group on a child frame, so the two
// are switched apart. Tests read the root for shown or hidden, and the group for alpha and whether
// it takes input.
struct SDKUITest : GiftCodeFixture {
    void SetUp() override {
        GiftCodeFixture::SetUp();
        engine::GameObject::Create("Tween")->AddComponent<Corvane::Tween>()->Init(30, 10, 0, false);
        engine::BuildScope scope;
        engine::GameObject* root = engine::ui::CreateUIObject("SDKUI");
        engine::GameObject* frame = engine::ui::CreateUIObject("Frame", root->transform());
        panel = root->AddComponent<SDKUI>();
        panel->SelfCanvasGroup = frame->AddComponent<engine::ui::CanvasGroup>();
        // The frame starts off, the reverse of how the first test expects to find it, so that test
        // proves the panel itself turns the frame on and its own root off.
        frame->SetActive(false);
        panel->InputField = engine::ui::CreateUIObject("Input", frame->transform())->AddComponent<engine::ui::InputField>();
        panel->兑换Button = engine::ui::CreateUIObject("兑换", frame->transform())->AddComponent<engine::ui::Button>();
    }
    // Runs frames until the real-time clock has moved on by the given seconds. The 0.1 ms of slack
    // keeps float rounding from costing one more frame.
    static void RunReal(float seconds) {
        const float end = engine::Time::realtimeSinceStartup() + seconds;
        while (engine::Time::realtimeSinceStartup() < end - 1e-4f) engine::Loop::Frame();
    }
    SDKUI* panel = nullptr;
};

TEST_F(SDKUITest, ThePanelHidesAtFirstAndFadesInBeforeItTakesInput) {
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(panel->SelfCanvasGroup->gameObject()->activeSelf());

    panel->InputField->SetText("old");
    panel->Open();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->InputField->text(), "");
    EXPECT_EQ(panel->SelfCanvasGroup->alpha, 0.0f);
    EXPECT_FALSE(panel->SelfCanvasGroup->interactable);
    RunReal(0.2f);
    // Input stays off 0.2 s into the fade and is on by 0.3 s, when alpha has reached 1.
    EXPECT_FALSE(panel->SelfCanvasGroup->interactable);
    RunReal(0.1f);
    EXPECT_TRUE(panel->SelfCanvasGroup->interactable);
    EXPECT_FLOAT_EQ(panel->SelfCanvasGroup->alpha, 1.0f);

    panel->Exit();
    EXPECT_FALSE(panel->SelfCanvasGroup->interactable);
    // Closing cuts input at once, but the root stays active at 0.3 s and is off by 0.4 s.
    RunReal(0.3f);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    RunReal(0.1f);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(SDKUITest, TheRedeemButtonIsOffWhileItsRequestRuns) {
    panel->Open();
    RunReal(0.3f);
    panel->InputField->SetText("GOLD150");
    const int before = g_service->requests();
    panel->兑换Button->Press();
    EXPECT_FALSE(panel->兑换Button->interactable());
    panel->兑换Button->Press();  // not interactable: nothing happens
    // The limit is wall-clock time, so a request that does not finish fails the checks below
    // instead of hanging the run.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (login->cdkRequestRunning() && std::chrono::steady_clock::now() < giveUp) {
        engine::Http::WaitForActivity(20);
        engine::Loop::Frame();
    }
    EXPECT_EQ(g_service->requests(), before + 1);
    // One GOLD150 redemption arrives as two payments, 100 and 50.
    EXPECT_EQ(paid, (std::vector<int32_t>{100, 50}));
    EXPECT_TRUE(panel->兑换Button->interactable());
}

}  // namespace
