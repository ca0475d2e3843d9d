/*
 * Checks the toast messages: how the pool hands out and reuses toasts, how long each one fades and
 * stays, and which service answers the static calls. ShowMessage and HaveShowMessage go through
 * the current MessageUI instance, which takes a toast from MessageUI_Items or builds one from the
 * template under Frame. The tests step the loop by set amounts and read the toast's alpha, its
 * raycast flag and whether its object is active. The template has to be registered before a
 * service is built, because building one looks it up.
 */
#include <string>
#include <vector>

#include "StartupFixture.hpp"
#include "engine/core/Templates.hpp"
#include "framework/messages/MessageUI.hpp"
#include "framework/tween/Tween.hpp"

using namespace Corvane;
using engine::GameObject;
using engine::Log;
using engine::LogLevel;

namespace {

// A toast service on an 800x600 canvas; its toasts are 300x50 strips in the middle of the screen that
// fade in to 0.8 and stay 1.5 s.
struct MessageUITest : StartupTest {
    void SetUp() override {
        StartupTest::SetUp();
        GameObject::Create("Tween")->AddComponent<Tween>()->Init(300, 30, 0, false);
        GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        engine::Templates::Register("Toast", [](engine::Transform* parent) {
            GameObject* root = Box("Toast", parent, {400, 300}, {300, 50});
            root->AddComponent<engine::ui::Image>();
            auto* item = root->AddComponent<MessageUI_Item>();
            item->_CanvasGroup = root->AddComponent<engine::ui::CanvasGroup>();
            // The text is centred on its parent: {150, 25} is the middle of a 300x50 strip.
            item->MessageText = Box("Text", root->transform(), {150, 25}, {300, 50})->AddComponent<engine::ui::Text>();
            item->Fade = 0.8f;
            item->HideTime = 1.5f;
            return root;
        });
        canvas = UiCanvas("Canvas");
        ui = Service();
        engine::Loop::Frame();
    }
    MessageUI* Service() {
        // The scope stays open until the return, so the template and the frame are both assigned
        // before it closes.
        engine::BuildScope scope;
        GameObject* go = GameObject::Create("MessageUI", canvas->transform());
        auto* service = go->AddComponent<MessageUI>();
        // The result of Find is dereferenced unchecked, so "Toast" must already be registered when
        // a service is built.
        service->MessageUI_ItemPrefab = *engine::Templates::Find("Toast");
        service->Frame = Box("Frame", canvas->transform(), {400, 300}, {800, 600})->transform();
        return service;
    }
    // Lists toasts in pool order. A toast that is fading out still counts, since only the active
    // flag is read and not the alpha; entries whose object is gone are skipped.
    std::vector<MessageUI_Item*> Active() const {
        std::vector<MessageUI_Item*> out;
        for (auto& item : ui->MessageUI_Items)
            if (item && item->gameObject()->activeSelf()) out.push_back(item.get());
        return out;
    }
    static float Alpha(MessageUI_Item* item) { return item->_CanvasGroup->alpha; }

    GameObject* canvas = nullptr;
    MessageUI* ui = nullptr;
};

TEST_F(MessageUITest, EachMessageTakesAFreeToastOrANewOneAndTheNewestStandsFirst) {
    MessageUI::ShowMessage("金币不足");
    MessageUI::ShowMessage("背包已满");
    MessageUI::ShowMessage("");  // shown as an empty toast
    ASSERT_EQ(ui->MessageUI_Items.size(), 3u);
    EXPECT_EQ(Active().size(), 3u);
    engine::Transform* frame = ui->Frame.get();
    // The pool keeps creation order while the frame's children run newest first, so the third
    // message is item 2 but child 0.
    EXPECT_EQ(frame->GetChild(0)->gameObject(), ui->MessageUI_Items[2]->gameObject());
    EXPECT_EQ(ui->MessageUI_Items[2]->text(), "");
    EXPECT_EQ(ui->MessageUI_Items[0]->text(), "金币不足");

    // Longer than a toast's whole life: the timing test below sees one gone by 1.7 s, so all three
    // are free again here.
    engine::Loop::RunSeconds(2.0);
    EXPECT_TRUE(Active().empty());
    MessageUI::ShowMessage("再来一次");
    EXPECT_EQ(ui->MessageUI_Items.size(), 3u);  // the first free toast again
    EXPECT_EQ(Active(), (std::vector<MessageUI_Item*>{ui->MessageUI_Items[0].get()}));
    EXPECT_EQ(frame->GetChild(0)->gameObject(), ui->MessageUI_Items[0]->gameObject());
}

TEST_F(MessageUITest, AToastFadesInStaysAndFadesOutInRealTimeWhileTheGameIsPaused) {
    // Scaled time stands still from before the toast appears, so each change of alpha below can
    // only be driven by real time.
    engine::Time::SetTimeScale(0.0f);
    MessageUI::ShowMessage("已暂停");
    MessageUI_Item* item = Active().at(0);
    EXPECT_FLOAT_EQ(Alpha(item), 0.0f);
    EXPECT_TRUE(item->_CanvasGroup->blocksRaycasts);

    engine::Loop::RunSeconds(0.1);
    EXPECT_GT(Alpha(item), 0.0f);
    EXPECT_LT(Alpha(item), 0.8f);
    engine::Loop::RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Alpha(item), 0.8f);

    // 0.1 + 0.2 + 1.25 = 1.55 s since the toast was shown. HideTime therefore counts from the show
    // and includes the fade-in.
    engine::Loop::RunSeconds(1.25);  // just past its 1.5 s
    // Raycasts are released when the fade-out begins, while the object is still active. A fading
    // toast thus no longer catches clicks, and the tests can use the flag to see that hiding has
    // begun.
    EXPECT_FALSE(item->_CanvasGroup->blocksRaycasts);
    EXPECT_TRUE(item->gameObject()->activeSelf());
    engine::Loop::RunSeconds(0.15);
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(item), 0.0f);
}

TEST_F(MessageUITest, TheSharedGameTimeReplacesEveryToastsOwnTime) {
    ui->IsGameTime = true;  // GameTime stays at its 1.0
    MessageUI::ShowMessage("一秒");
    MessageUI_Item* item = Active().at(0);
    // 0.95 s is just short of the shared 1.0 s. By 1.15 s the toast is gone, although its own
    // HideTime of 1.5 s would have kept it up.
    engine::Loop::RunSeconds(0.95);
    EXPECT_TRUE(item->_CanvasGroup->blocksRaycasts);
    engine::Loop::RunSeconds(0.2);
    EXPECT_FALSE(item->gameObject()->activeSelf());
}

TEST_F(MessageUITest, HaveShowMessageSkipsATextThatAnActiveToastStillShows) {
    MessageUI::ShowMessage("请先选择地图");
    MessageUI::HaveShowMessage("请先选择地图");
    EXPECT_EQ(Active().size(), 1u);
    MessageUI::HaveShowMessage("请先选择难度");
    EXPECT_EQ(Active().size(), 2u);

    engine::Loop::RunSeconds(1.55);  // both fading out, still active
    ASSERT_EQ(Active().size(), 2u);
    // The text belongs to a toast that is fading out but still active, so it counts as shown and
    // the call adds nothing.
    MessageUI::HaveShowMessage("请先选择地图");
    EXPECT_EQ(ui->MessageUI_Items.size(), 2u);
    EXPECT_EQ(Active().size(), 2u);

    // Now 1.75 s after the first message, when both toasts are inactive. The same text is accepted
    // again and reuses a pooled toast, so the pool stays at two.
    engine::Loop::RunSeconds(0.2);
    MessageUI::HaveShowMessage("请先选择地图");
    EXPECT_EQ(Active().size(), 1u);
    EXPECT_EQ(ui->MessageUI_Items.size(), 2u);
}

TEST_F(MessageUITest, AClickHidesTheToastAtOnce) {
    MessageUI::ShowMessage("点我");
    MessageUI_Item* item = Active().at(0);
    Click({400, 300});  // while it is still fading in
    engine::Loop::RunUntil([&] { return !item->gameObject()->activeSelf(); }, 20);
    EXPECT_FALSE(item->gameObject()->activeSelf());
    // Far below the 1.5 s hide time, so the click and not the timer must have hidden the toast.
    EXPECT_LT(Now(), 0.25f);
}

TEST_F(MessageUITest, AToastClickedJustBeforeItsTimedHideCanBeShownAgainAtOnce) {
    MessageUI::ShowMessage("一");
    MessageUI_Item* item = Active().at(0);
    // Leaves 0.08 s until the timed hide at 1.5 s, so that hide falls due while the click's
    // fade-out is still running.
    engine::Loop::RunSeconds(1.42);
    Click({400, 300});  // the click's fade-out and the timed one overlap
    engine::Loop::RunUntil([&] { return !item->gameObject()->activeSelf(); }, 30);
    ASSERT_FALSE(item->gameObject()->activeSelf());

    MessageUI::ShowMessage("二");
    ASSERT_TRUE(item->gameObject()->activeSelf());
    // Long enough for a full fade-in, which the timing test sees finished at 0.3 s. A fade left
    // over from the previous showing would lower the alpha or switch the object off within this
    // time.
    engine::Loop::RunSeconds(0.3);
    EXPECT_TRUE(item->gameObject()->activeSelf());  // no leftover fade takes it away
    EXPECT_FLOAT_EQ(Alpha(item), 0.8f);
}

TEST_F(MessageUITest, ToastsDestroyedFromOutsideAreDroppedFromThePool) {
    MessageUI::ShowMessage("一");
    engine::Loop::RunSeconds(2.0);
    engine::Destroy(ui->MessageUI_Items[0]->gameObject());
    // Lets the destruction take effect before the next message searches the pool.
    engine::Loop::Frame();
    MessageUI::ShowMessage("二");
    // One entry, not two: the dead one is removed rather than kept beside the new toast.
    ASSERT_EQ(ui->MessageUI_Items.size(), 1u);
    EXPECT_EQ(ui->MessageUI_Items[0]->text(), "二");
}

TEST_F(MessageUITest, TheServiceCreatedLastShowsTheToastsAndAMissingOneIsLogged) {
    // Both services are alive from here on. The later one takes over the static calls, and the
    // earlier one's pool must stay empty.
    MessageUI* second = Service();
    EXPECT_EQ(MessageUI::Instance(), second);
    MessageUI::ShowMessage("新场景");
    EXPECT_EQ(second->MessageUI_Items.size(), 1u);
    EXPECT_TRUE(ui->MessageUI_Items.empty());

    second->MessageUI_ItemPrefab = {};
    MessageUI::ShowMessage("没有模板");
    EXPECT_TRUE(Log::Contains("[Message UI]: The toast template '' is missing or has no MessageUI_Item.",
                              LogLevel::Error));

    // Leaves no service to receive a message. `ui`, `second` and `canvas` belong to the world
    // before the reset and must not be used after it.
    engine::Loop::Reset();
    MessageUI::ShowMessage("无人接收");
    EXPECT_TRUE(Log::Contains("[Message UI]: There's no MessageUI in this scene. Not shown: 无人接收",
                              LogLevel::Warning));
}

}  // namespace
