// Native toasts through the activity, and links opened only when they are web links.
#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "engine/device/Links.hpp"
#include "engine/device/NativeToast.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "online/android/AndroidProcessData.hpp"
#include "online/android/OpenURL.hpp"

using engine::Log;
using engine::Loop;

namespace {

struct AndroidBridgeTest : EngineTest {
    void OnAndroid(bool android) {
        engine::Application::SetPlatform(android ? engine::RuntimePlatform::Android
                                                 : engine::RuntimePlatform::LinuxPlayer);
    }
    // An empty string stands for no toast on screen, which lets the tests compare text without
    // checking for null.
    static std::string Showing() {
        const engine::NativeToastLine* line = engine::NativeToast::showing();
        return line ? line->text : std::string();
    }
};

TEST_F(AndroidBridgeTest, OnAndroidAToastReturnsAtOnceAndReachesTheNativeLineNextFrame) {
    OnAndroid(true);
    AndroidProcessData::ToastStringShow("欢迎游玩！");
    // The call has queued the toast but no frame has run, so the native line is still empty.
    EXPECT_EQ(Showing(), "");
    Loop::Frame();
    EXPECT_EQ(Showing(), "欢迎游玩！");

    AndroidProcessData::ToastShow("兑换失败！", engine::AndroidActivity::current());
    // The second toast was asked for while the first was showing. It has to wait for the first to
    // use up its short duration, and the extra 0.05 s lets it take over.
    Loop::RunSeconds(engine::NativeToast::kShortSeconds + 0.05);
    EXPECT_EQ(Showing(), "兑换失败！");  // short toasts, one after the other
}

// The silent form goes first because its check needs a completely empty log; the warning from the
// other form would spoil it.
TEST_F(AndroidBridgeTest, OffAndroidTheShortFormDoesNothingAndTheLongFormSaysThereIsNoActivity) {
    OnAndroid(false);
    AndroidProcessData::ToastStringShow("欢迎游玩！");
    Loop::Frame();
    EXPECT_EQ(Showing(), "");
    EXPECT_TRUE(Log::Lines().empty());

    AndroidProcessData::ToastStringShow("欢迎游玩！", nullptr);
    Loop::Frame();
    EXPECT_EQ(Showing(), "");
    EXPECT_TRUE(Log::Contains("There is no Android activity", engine::LogLevel::Warning));
}

TEST_F(AndroidBridgeTest, AnEmptyToastIsLoggedAndNotShown) {
    OnAndroid(true);
    AndroidProcessData::ToastStringShow("");
    Loop::Frame();
    // An empty text on screen would read the same as no toast at all, so the empty queue and the
    // logged warning carry the proof here.
    EXPECT_EQ(engine::NativeToast::queued(), 0);
    EXPECT_EQ(Showing(), "");
    EXPECT_TRUE(Log::Contains("An empty toast is not shown", engine::LogLevel::Warning));
}

TEST_F(AndroidBridgeTest, ALinkOpensOnlyWhenItIsAWebLink) {
    std::vector<std::vector<std::string>> launched;
    // The launcher is replaced by one that records its arguments and reports success, so the test
    // opens nothing on the machine.
    engine::Links::SetLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    auto* link = engine::GameObject::Create("Privacy")->AddComponent<OpenURL>();
    engine::ui::PointerEventData click;
    struct Case {
        std::string url;
        bool opens;
    };
    // Both web schemes pass, with or without a query. Refused are an empty text, other schemes, a
    // space inside the address, a leading dash that a launched program could read as an option,
    // and a scheme with no host after it.
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org/terms?lang=zh", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"-–help", false},
        {"https://", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Cleared for each case, so the size checked below is the number of launches this one
        // click caused.
        launched.clear();
        link->URL = c.url;
        link->OnPointerClick(click);
        // This has to stop the test on a mismatch, because the next line reads the first launch
        // and there may be none.
        ASSERT_EQ(launched.size(), c.opens ? 1u : 0u);
        if (c.opens) EXPECT_EQ(launched[0].back(), c.url);  // the link alone, as one argument
    }
    EXPECT_TRUE(Log::Contains("refused to open", engine::LogLevel::Warning));
}

}  // namespace
