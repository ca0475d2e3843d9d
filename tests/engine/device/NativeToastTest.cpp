#include "DeviceFixture.hpp"
#include "engine/device/NativeToast.hpp"

using namespace engine;

namespace {

using NativeToastTest = DeviceTest;

TEST_F(NativeToastTest, ShowReturnsAtOnceAndTheLineAppearsInTheNextFrame) {
    NativeToast::Show("欢迎游玩！");
    EXPECT_EQ(NativeToast::showing(), nullptr);
    EXPECT_EQ(NativeToast::queued(), 1);
    EXPECT_FALSE(Log::Contains("欢迎游玩！"));
    Loop::Frame();
    ASSERT_NE(NativeToast::showing(), nullptr);
    EXPECT_EQ(NativeToast::showing()->text, "欢迎游玩！");
    EXPECT_FLOAT_EQ(NativeToast::showing()->until - NativeToast::showing()->shownAt, NativeToast::kShortSeconds);
    EXPECT_TRUE(Log::Contains("[Native Toast] 欢迎游玩！", LogLevel::Info));
}

TEST_F(NativeToastTest, LinesQueueOneAfterAnotherInRealTime) {
    Time::SetTimeScale(0.0f);  // a paused game still sees its toasts come and go
    NativeToast::Show("兑换成功！奖励发放中...");
    NativeToast::Show("兑换失败！", NativeToast::Length::Long);
    Loop::Frame();
    EXPECT_EQ(NativeToast::showing()->text, "兑换成功！奖励发放中...");
    EXPECT_EQ(NativeToast::queued(), 1);
    Loop::RunSeconds(NativeToast::kShortSeconds - 0.05);
    EXPECT_EQ(NativeToast::showing()->text, "兑换成功！奖励发放中...");
    Loop::RunSeconds(0.1);
    ASSERT_NE(NativeToast::showing(), nullptr);
    EXPECT_EQ(NativeToast::showing()->text, "兑换失败！");
    Loop::RunSeconds(NativeToast::kLongSeconds + 0.05);
    EXPECT_EQ(NativeToast::showing(), nullptr);
    EXPECT_EQ(NativeToast::queued(), 0);
}

}  // namespace
