/*
 * Shows messages and the busy panel on a small hand-built overlay and follows them through
 * simulated time. Build lays out the interface and links it to a SystemMessage before that wakes;
 * the tests then call the static methods and read the result through the overlay's own objects.
 * SetUp creates the tween engine and the event system first, since the fades and the click depend
 * on them. The live overlay is shared static state, and the first one to wake holds it.
 */
#include <cmath>

#include "StartupFixture.hpp"
#include "framework/init/SystemMessage.hpp"
#include "framework/tween/Tween.hpp"

using namespace Corvane;
using engine::GameObject;
using engine::Log;
using engine::LogLevel;

namespace {

// The overlay laid out on an 800x600 canvas: the message line at (400, 500), the busy panel over all.
struct SystemMessageTest : StartupTest {
    void SetUp() override {
        StartupTest::SetUp();
        GameObject* host = GameObject::Create("Initializer");
        host->AddComponent<Tween>()->Init(300, 30, 0, false);
        GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        overlay = Build("System Messages");
        engine::Loop::Frame();
    }
    SystemMessage* Build(const char* name) {
        // The links below are set before the overlay wakes at the end of this scope, because it
        // hides its panels at that point and needs to know them.
        engine::BuildScope scope;
        GameObject* root = UiCanvas(name);
        auto* message = root->AddComponent<SystemMessage>();
        GameObject* panel = Box("Message Panel", root->transform(), {400, 500}, {600, 80});
        // The position is relative to the panel. A 600x80 panel centred on (400, 500) starts at
        // (100, 460), so (300, 40) puts the text on (400, 500), where the click test aims.
        auto* text = Box("Message Text", panel->transform(), {300, 40}, {600, 80})->AddComponent<engine::ui::Text>();
        GameObject* busy = Box("Loading Panel", root->transform(), {400, 300}, {800, 600});
        GameObject* icon = Box("Loading Icon", busy->transform(), {400, 340}, {60, 60});
        auto* status = Box("Loading Status", busy->transform(), {400, 260}, {600, 60})->AddComponent<engine::ui::Text>();
        message->messagePanelRectTransform = engine::ui::RectOf(panel);
        message->messageText = text;
        message->loadingPanelObject = busy;
        message->loadingStatusText = status;
        message->loadingIconRectTransform = engine::ui::RectOf(icon);
        return message;
    }
    GameObject* Panel() const { return overlay->messagePanelRectTransform->gameObject(); }
    // Works for the live overlay only: one that came second has no canvas group.
    float Alpha() const { return overlay->messagePanelCanvasGroup()->alpha; }
    const std::string& Text() const { return overlay->messageText->text(); }

    SystemMessage* overlay = nullptr;
};

TEST_F(SystemMessageTest, WithoutTheOverlayAMessageIsOnlyLogged) {
    // Removes the overlay that SetUp built. From here on the test uses the static calls alone, as
    // the overlay member no longer points to a usable object.
    engine::Loop::Reset();
    engine::Log::Clear();
    SystemMessage::ShowMessage("存档失败", 1.0f);
    EXPECT_TRUE(Log::Contains("[System Message]: 存档失败", LogLevel::Info));
    EXPECT_TRUE(Log::Contains("[System Message]: ShowMessage() method has called, but module isn't initialized!",
                              LogLevel::Error));
    SystemMessage::ShowLoadingPanel();  // the rest quietly do nothing
    SystemMessage::ChangeLoadingMessage("x");
    SystemMessage::HideLoadingPanel();
}

TEST_F(SystemMessageTest, TheOverlayStartsHiddenAndTheFirstOneStaysLive) {
    EXPECT_EQ(SystemMessage::floatingMessage(), overlay);
    EXPECT_FALSE(Panel()->activeSelf());
    EXPECT_FALSE(overlay->loadingPanelObject->activeSelf());
    EXPECT_NE(overlay->messagePanelCanvasGroup(), nullptr);

    SystemMessage* second = Build("Second");
    EXPECT_EQ(SystemMessage::floatingMessage(), overlay);
    // A refused overlay doesn't set itself up, so its canvas group stays null.
    EXPECT_EQ(second->messagePanelCanvasGroup(), nullptr);
}

TEST_F(SystemMessageTest, AMessageStaysItsTimeThenFadesInRealTimeAlsoWhilePaused) {
    // Game time stands still for the whole test, so any progress of the delay or the fade must
    // come from real time.
    engine::Time::SetTimeScale(0.0f);
    SystemMessage::ShowMessage("网络异常", 1.0f);
    EXPECT_TRUE(Panel()->activeSelf());
    EXPECT_EQ(Text(), "网络异常");
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    // With a delay of 1.0 s and a fade of 0.5 s, the looks fall at 0.95 s (still full), 1.20 s
    // (0.2 s into the fade) and 1.55 s (just past the end at 1.5 s).
    RunRealSeconds(0.95);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    RunRealSeconds(0.25);  // inside the 0.5 s fade
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_TRUE(Panel()->activeSelf());
    RunRealSeconds(0.35);
    EXPECT_FALSE(Panel()->activeSelf());
}

TEST_F(SystemMessageTest, ASecondMessageBeforeTheFadeRestartsTheDelayWithItsText) {
    SystemMessage::ShowMessage("一", 1.0f);
    RunRealSeconds(0.8);
    SystemMessage::ShowMessage("二", 1.0f);
    // This is 1.6 s after the first message, whose own fade would have ended at 1.5 s. The second
    // delay runs from 0.8 s to 1.8 s and its fade to 2.3 s, so the panel is hidden at 2.4 s.
    RunRealSeconds(0.8);
    EXPECT_EQ(Text(), "二");
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    RunRealSeconds(0.8);
    EXPECT_FALSE(Panel()->activeSelf());
}

TEST_F(SystemMessageTest, AShownMessageMidFadeComesBackAtFullAlpha) {
    SystemMessage::ShowMessage("一", 0.5f);
    RunRealSeconds(0.7);
    ASSERT_LT(Alpha(), 1.0f);
    SystemMessage::ShowMessage("二", 0.5f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // At 0.9 s the old fade, due to run from 0.5 s to 1.0 s, would have left the text nearly
    // invisible. The new delay lasts until 1.2 s.
    RunRealSeconds(0.2);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);  // the old fade is gone
}

TEST_F(SystemMessageTest, AClickOnTheTextFadesItOutAtOnce) {
    SystemMessage::ShowMessage("点击关闭", 10.0f);
    engine::Loop::Frame();
    Click({400, 500});
    engine::Loop::Frame();
    EXPECT_LT(Alpha(), 1.0f);
    // Well below the 0.5 s of the normal fade, so a click uses a shorter one as well as cutting
    // the ten-second delay.
    RunRealSeconds(0.35);
    EXPECT_FALSE(Panel()->activeSelf());
}

TEST_F(SystemMessageTest, TheBusyPanelTurnsItsIconAndKeepsMessagesOut) {
    SystemMessage::ShowMessage("一", 5.0f);
    SystemMessage::ShowLoadingPanel();
    EXPECT_FALSE(Panel()->activeSelf());
    EXPECT_TRUE(overlay->isLoadingActive());
    EXPECT_TRUE(overlay->loadingPanelObject->activeSelf());

    SystemMessage::ShowMessage("二", 1.0f);
    EXPECT_FALSE(Panel()->activeSelf());
    // The old text is still there: a message that arrives while the busy panel is up is dropped,
    // not kept for later.
    EXPECT_EQ(Text(), "一");
    SystemMessage::ChangeLoadingMessage("正在同步");
    EXPECT_EQ(overlay->loadingStatusText->text(), "正在同步");

    engine::Loop::RunSeconds(1.0);
    const float z = overlay->loadingIconRectTransform->localEulerAngles().z;
    // Adding 360 before the remainder makes the check independent of how the angle is stored: -50
    // and 310 both come out as 310.
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 310.0f, 1.0f);  // -50 degrees a second

    SystemMessage::HideLoadingPanel();
    EXPECT_FALSE(overlay->isLoadingActive());
    EXPECT_FALSE(overlay->loadingPanelObject->activeSelf());
    // Hiding the panel must also stop the turning, so the angle stays the same half a second
    // later.
    engine::Loop::RunSeconds(0.5);
    EXPECT_NEAR(overlay->loadingIconRectTransform->localEulerAngles().z, z, 1e-3f);
    SystemMessage::ShowMessage("三", 1.0f);
    EXPECT_TRUE(Panel()->activeSelf());
}

}  // namespace
