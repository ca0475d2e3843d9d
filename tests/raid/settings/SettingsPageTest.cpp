// The settings page: its panel height from the rows shown, the slide and fade, the toggles over the
// volume and vibration stores, link rows, and walking the rows with a gamepad.
#include <gtest/gtest.h>

#include <string>

#include "EngineTest.hpp"
#include "engine/device/Links.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UI.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/haptic/Haptic.hpp"
#include "framework/monetization/AdsManager.hpp"
#include "framework/save/SaveController.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/ui/UIController.hpp"
#include "raid/control/Control.hpp"
#include "raid/control/GamepadData.hpp"
#include "raid/control/UIGamepadButton.hpp"
#include "raid/settings/GamepadUISettings.hpp"
#include "raid/settings/SettingsHapticToggleButton.hpp"
#include "raid/settings/SettingsLinkButton.hpp"
#include "raid/settings/SettingsPanelButton.hpp"
#include "raid/settings/SettingsPrivacyButton.hpp"
#include "raid/settings/SettingsSoundToggleButton.hpp"
#include "raid/settings/UISettings.hpp"

using Corvane::AudioController;
using Corvane::AudioType;
using engine::GameObject;
using engine::Vector2;

// Builds a whole settings page in code and drives it frame by frame, checking layout, stored
// settings and row selection. SetUp prepares the engine services and the two toggle sprites, Build
// makes the scene and fills the row pointers, which are null before it, and Start initialises the
// controller and its pages. The order is fixed, but a test may slip its own setup in between, such
// as the advert module before Build or another button before Start. After that a test shows the
// page, clicks rows directly or injects touch and gamepad input, and runs frames until the
// animation is over.
class SettingsPageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The press on the background at (10, 590) relies on this size: a panel 600 wide and 540
        // tall leaves room for it near a corner.
        engine::Screen::SetSize(800, 600);
        // Set before the save controller starts, so that what it stores belongs to this test's
        // temporary directory and no state leaks between runs.
        engine::Application::SetPersistentDataPath(TempDir());
        Corvane::SaveController::Init(0.0f);
        GameObject::Create("[Tween]")->AddComponent<Corvane::Tween>()->Init(100, 10, 10, false);
        // With the event system's own navigation off, a pad press can move the selection only
        // through the page's gamepad code, which is what the gamepad tests measure.
        GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>()->sendNavigationEvents = false;
        // Reports success without starting anything; the tests read the requested addresses from
        // Links::opened() instead.
        engine::Links::SetLauncher([](const std::vector<std::string>&) { return true; });
        active = engine::ui::Sprite::Create("on", Vector2(10));
        disabled = engine::ui::Sprite::Create("off", Vector2(10));
    }

    // The page as a scene lays it out: rows of 100 units in a column 40 units taller than its rows.
    void Build() {
        // Lives until Build returns, so the whole hierarchy, including the fields assigned after
        // each AddComponent, is made inside one scope.
        engine::BuildScope scope;
        root = engine::ui::CreateUIObject("Canvas");
        root->AddComponent<engine::ui::Canvas>();
        root->AddComponent<engine::ui::GraphicRaycaster>();
        controller = root->AddComponent<Corvane::UIController>();
        GameObject* pageObject = engine::ui::CreateUIObject("Settings", root->transform());
        engine::ui::RectOf(pageObject)->StretchToParent();
        pageObject->AddComponent<engine::ui::Canvas>();
        pageObject->AddComponent<engine::ui::GraphicRaycaster>();
        page = pageObject->AddComponent<UISettings>();
        gamepad = pageObject->AddComponent<GamepadUISettings>();

        GameObject* background = engine::ui::CreateUIObject("Background", pageObject->transform());
        engine::ui::RectOf(background)->StretchToParent();
        page->backgroundImage = background->AddComponent<engine::ui::Image>();
        // The alpha of 0.6 is the value the fade has to come back to: it reads 0 right after the
        // page is shown and 0.6 once the slide is over.
        page->backgroundImage->color = engine::Color(0, 0, 0, 0.6f);
        GameObject* panel = engine::ui::CreateUIObject("Panel", pageObject->transform());
        page->panelRectTransform = engine::ui::RectOf(panel);
        // The height of 100 is only a starting value. Showing the page replaces it, with 540 in
        // the slide test.
        page->panelRectTransform->SetSizeDelta(Vector2(600, 100));
        GameObject* content = engine::ui::CreateUIObject("Content", panel->transform());
        page->contentRectTransform = engine::ui::RectOf(content);
        // This -40 is the source of the fixed 40 in the expected height 40 + 5 * 100, so the two
        // numbers have to change together.
        page->contentRectTransform->SetSizeDelta(Vector2(0, -40));
        GameObject* close = engine::ui::CreateUIObject("Close", panel->transform());
        close->AddComponent<engine::ui::Image>();
        page->closeButton = close->AddComponent<engine::ui::Button>();

        // Creation order is row order for the gamepad: Sound 0, Music 1, All 2, Vibration 3, Links
        // 4, then the empty group at 5 while the privacy row is hidden. Moving a row shifts the
        // ids the gamepad tests expect. Sound keeps its default type, which the volume test
        // expects to be AudioType::Sound.
        sound = Toggle<SettingsSoundToggleButton>("Sound", content);
        music = Toggle<SettingsSoundToggleButton>("Music", content);
        music->type = AudioType::Music;
        all = Toggle<SettingsSoundToggleButton>("All", content);
        // Makes this toggle stand for both volumes: it shows off as soon as one of them is off,
        // and a click sets both.
        all->universal = true;
        haptic = Toggle<SettingsHapticToggleButton>("Vibration", content);

        GameObject* links = Row("Links", content);
        // The group makes its buttons count as a single row, walked left and right instead of up
        // and down.
        links->AddComponent<SettingsElementsGroup>();
        left = Button<SettingsLinkButton>("Site", links);
        left->url = "https://example.org/site";
        right = Button<SettingsLinkButton>("Forum", links);
        right->url = "https://example.org/forum";
        // An inactive button after Forum, so that a walk to the right has to stop at the last
        // shown button and not at the last child.
        Button<SettingsLinkButton>("Hidden", links)->gameObject()->SetActive(false);

        privacy = Button<SettingsPrivacyButton>("Privacy", content);
        GameObject* empty = Row("Empty group", content);
        // With its only button inactive this group adds no height, yet it still counts as a
        // gamepad row. That is why the same page has five rows in its height and six in
        // RowsCount().
        empty->AddComponent<SettingsElementsGroup>();
        Button<SettingsLinkButton>("Gone", empty)->gameObject()->SetActive(false);
    }
    // Call it after Build and before ShowPage. The two frames let the new components settle before
    // a test looks at them; by then the privacy row has decided whether it shows.
    void Start() {
        controller->Init();
        controller->InitPages();
        Frames(2);
    }

    static GameObject* Row(const char* name, GameObject* parent) {
        GameObject* go = engine::ui::CreateUIObject(name, parent->transform());
        engine::ui::RectOf(go)->SetSizeDelta(Vector2(600, 100));
        return go;
    }
    template <class T>
    static T* Button(const char* name, GameObject* parent) {
        // The image and button go on before T, so the row component joins an object that already
        // has both.
        GameObject* go = Row(name, parent);
        go->AddComponent<engine::ui::Image>();
        go->AddComponent<engine::ui::Button>();
        return go->AddComponent<T>();
    }
    template <class T>
    T* Toggle(const char* name, GameObject* parent) {
        T* toggle = Button<T>(name, parent);
        // The toggle draws on its own image, which lets Shows read its state from the sprite found
        // there. The word template is required because the type of toggle depends on T; without it
        // the < would be parsed as less-than.
        toggle->imageRef = toggle->gameObject()->template GetComponent<engine::ui::Image>();
        toggle->activeSprite = active;
        toggle->disableSprite = disabled;
        GameObject* selection = engine::ui::CreateUIObject("Selection", toggle->transform());
        toggle->selectionImage = selection->AddComponent<engine::ui::Image>();
        return toggle;
    }
    static void Frames(int n) { engine::Loop::RunFrames(n); }
    // Turns seconds into frames at 60 per second. The added half rounds to the nearest frame where
    // the cast alone would cut down: 0.4 gives 24.5 and so 24 frames.
    static void Seconds(float s) { engine::Loop::RunFrames(int(s * 60.0f + 0.5f)); }
    // Holds the button for one frame and releases it for another, so that calls in a row count as
    // separate presses and not as one long hold.
    void PressPad(engine::GamepadButton button) {
        engine::Input::InjectGamepadButton(button, true);
        Frames(1);
        engine::Input::InjectGamepadButton(button, false);
        Frames(1);
    }
    // Compares addresses, not contents, so the two sprites have to be distinct objects even though
    // they have the same size.
    bool Shows(SettingsToggleButtonBase* toggle, engine::ui::Sprite* sprite) const {
        return toggle->imageRef->sprite.get() == sprite;
    }

    engine::ui::Sprite *active = nullptr, *disabled = nullptr;
    GameObject* root = nullptr;
    Corvane::UIController* controller = nullptr;
    UISettings* page = nullptr;
    GamepadUISettings* gamepad = nullptr;
    SettingsSoundToggleButton *sound = nullptr, *music = nullptr, *all = nullptr;
    SettingsHapticToggleButton* haptic = nullptr;
    SettingsLinkButton *left = nullptr, *right = nullptr;
    SettingsPrivacyButton* privacy = nullptr;
};

TEST_F(SettingsPageTest, ThePanelSlidesUpAsTallAsTheRowsShown) {
    Build();
    Start();
    EXPECT_FALSE(privacy->gameObject()->activeSelf()) << "no advertisement module: no privacy row";

    Corvane::UIController::ShowPage<UISettings>();
    // The column's 40, four toggles and the link group; the hidden privacy row and the empty group add nothing.
    EXPECT_FLOAT_EQ(page->panelRectTransform->sizeDelta().y, 40.0f + 5 * 100.0f);
    // No frame has run since ShowPage, so these two checks see the start of the animation: the
    // panel 2000 units below its place and the background fully clear. The 24 frames that follow
    // have to cover the whole slide and fade.
    EXPECT_FLOAT_EQ(page->panelRectTransform->anchoredPosition().y, -2000.0f);
    EXPECT_FLOAT_EQ(page->backgroundImage->color.a, 0.0f);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(page->panelRectTransform->anchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(page->backgroundImage->color.a, 0.6f);

    SCOPED_TRACE("a press on the dimmed background closes it");
    engine::Input::InjectTouchDown(0, Vector2(10, 590));
    // The touch needs a frame of its own between down and up, so that the press is seen before the
    // release.
    Frames(1);
    engine::Input::InjectTouchUp(0, Vector2(10, 590));
    Seconds(0.4f);
    EXPECT_FALSE(page->IsPageDisplayed());
    EXPECT_FLOAT_EQ(page->panelRectTransform->anchoredPosition().y, -2000.0f);
}

TEST_F(SettingsPageTest, SoundTogglesSwitchTheStoredVolumesAndFollowEachOther) {
    Build();
    Start();
    EXPECT_TRUE(Shows(sound, active));
    // Clicks go straight to the row, past the event system, so the page need not be shown in this
    // test.
    sound->OnClick();
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Sound), 0.0f);
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Music), 1.0f);
    EXPECT_TRUE(Shows(sound, disabled));
    EXPECT_TRUE(Shows(music, active));
    EXPECT_TRUE(Shows(all, disabled)) << "the universal toggle follows any type";

    // The universal toggle shows off here although only the sound is muted, so this click turns
    // both volumes on. From there the next click turns both off.
    all->OnClick();
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Sound), 1.0f);
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Music), 1.0f);
    EXPECT_TRUE(Shows(sound, active));

    all->OnClick();
    EXPECT_TRUE(Shows(music, disabled));
    EXPECT_TRUE(Shows(sound, disabled));
}

TEST_F(SettingsPageTest, TheVibrationToggleRedrawsOnlyFromTheVibrationState) {
    Build();
    Start();
    EXPECT_TRUE(Shows(haptic, active));
    haptic->OnClick();
    EXPECT_FALSE(Corvane::Haptic::IsActive());
    EXPECT_TRUE(Shows(haptic, disabled));
    // Changed from outside, without a click, so the toggle can only get this right by following
    // the vibration state itself.
    Corvane::Haptic::SetIsActive(true);
    EXPECT_TRUE(Shows(haptic, active));
}

TEST_F(SettingsPageTest, LinkRowsOpenTheirAddresses) {
    Build();
    Start();
    left->OnClick();
    // Has to be an ASSERT: calling back() on an empty list is undefined, so the test must stop
    // here if nothing was opened.
    ASSERT_FALSE(engine::Links::opened().empty());
    EXPECT_EQ(engine::Links::opened().back(), "https://example.org/site");
    // Without the advert module this row has no address, so the count stays at the one link opened
    // above.
    privacy->OnClick();
    EXPECT_EQ(engine::Links::opened().size(), 1u) << "a row without an address opens nothing";
}

TEST_F(SettingsPageTest, ThePrivacyRowShowsWhileTheAdvertModuleRunsWithAnAddress) {
    Corvane::AdsSettings settings;
    // All three kinds of advert are disabled, so the module runs without a provider and only the
    // privacy link matters.
    settings.bannerType = settings.interstitialType = settings.rewardedVideoType = Corvane::AdProvider::Disable;
    settings.privacyLink = "https://example.org/privacy";
    // Has to come before Start, during which the privacy row settles whether it shows. The
    // settings are passed by address and stay alive until the test ends.
    Corvane::AdsManager::Init(&settings);
    Build();
    Start();
    EXPECT_TRUE(privacy->gameObject()->activeSelf());
    // The six rows of the plain page plus the privacy row, now active.
    EXPECT_EQ(gamepad->RowsCount(), 7u);
    privacy->OnClick();
    EXPECT_EQ(engine::Links::opened().back(), "https://example.org/privacy");
}

// Runs the same page with a gamepad connected and chosen as the input type, so that opening the
// page also selects a row.
class SettingsGamepadTest : public SettingsPageTest {
protected:
    void SetUp() override {
        SettingsPageTest::SetUp();
        engine::Input::InjectGamepadConnected(true);
        Control::Init(InputType::Gamepad, &icons);
        // Tags are static and outlive a test; clearing them means that a Settings tag seen later
        // was set by this test's page.
        UIGamepadButton::DisableAllTags();
    }
    // Handed to Control by address, so it is a member that lasts for the whole test and not a
    // local of SetUp.
    GamepadData icons;
};

TEST_F(SettingsGamepadTest, RowsAreWalkedUpAndDownAndAGroupLeftAndRight) {
    Build();
    Start();
    EXPECT_EQ(gamepad->RowsCount(), 6u) << "four toggles, the link group and the empty group";
    Corvane::UIController::ShowPage<UISettings>();
    Seconds(0.4f);
    EXPECT_TRUE(HasAny(UIGamepadButton::ActiveButtonTags(), UIGamepadButtonTag::Settings));
    EXPECT_TRUE(sound->IsSelected());

    SCOPED_TRACE("up on the first row does nothing");
    PressPad(engine::GamepadButton::DpadUp);
    EXPECT_EQ(gamepad->SelectedButtonId(), 0);
    EXPECT_TRUE(sound->IsSelected());

    // Four steps lead from row 0 over Music, All and Vibration to the link group at 4, which
    // selects its first button on entry.
    for (int i = 0; i < 4; ++i) PressPad(engine::GamepadButton::DpadDown);
    EXPECT_EQ(gamepad->SelectedButtonId(), 4);
    EXPECT_FALSE(sound->IsSelected());
    EXPECT_TRUE(left->IsSelected());

    SCOPED_TRACE("left at the group's start does nothing; right moves to the next shown button, then stops");
    PressPad(engine::GamepadButton::DpadLeft);
    EXPECT_TRUE(left->IsSelected());
    PressPad(engine::GamepadButton::DpadRight);
    // The first press moves to Forum; this second one finds only the inactive button beyond it and
    // changes nothing.
    PressPad(engine::GamepadButton::DpadRight);
    EXPECT_FALSE(left->IsSelected());
    EXPECT_TRUE(right->IsSelected());
    PressPad(engine::GamepadButton::A);
    EXPECT_EQ(engine::Links::opened().back(), "https://example.org/forum");

    SCOPED_TRACE("down on the last row does nothing");
    PressPad(engine::GamepadButton::DpadDown);
    // The first press goes from row 4 to the empty group at 5, the last row, so this one has
    // nowhere to go.
    PressPad(engine::GamepadButton::DpadDown);
    EXPECT_EQ(gamepad->SelectedButtonId(), 5);

    SCOPED_TRACE("B closes: the row is let go and the tag is off");
    PressPad(engine::GamepadButton::B);
    Seconds(0.4f);
    EXPECT_FALSE(page->IsPageDisplayed());
    // Closing resets the id from 5 to 0, so the next opening starts at the first row.
    EXPECT_EQ(gamepad->SelectedButtonId(), 0);
    EXPECT_FALSE(HasAny(UIGamepadButton::ActiveButtonTags(), UIGamepadButtonTag::Settings));
}

TEST_F(SettingsGamepadTest, WithTouchInputTheRowsStayUnselected) {
    // The pad stays connected and only the input type changes. The tag still follows the page,
    // while selecting and walking rows depend on the input type.
    Control::ChangeInputType(InputType::UIJoystick);
    Build();
    Start();
    Corvane::UIController::ShowPage<UISettings>();
    Seconds(0.4f);
    EXPECT_FALSE(sound->IsSelected());
    EXPECT_TRUE(HasAny(UIGamepadButton::ActiveButtonTags(), UIGamepadButtonTag::Settings));
    PressPad(engine::GamepadButton::DpadDown);
    EXPECT_EQ(gamepad->SelectedButtonId(), 0);
}

TEST_F(SettingsPageTest, APanelButtonAnywhereOpensThePage) {
    Build();
    // Placed under the canvas and outside the page, and added before Start so that it is
    // initialised with the rest.
    GameObject* opener = engine::ui::CreateUIObject("Settings Button", root->transform());
    opener->AddComponent<engine::ui::Image>();
    opener->AddComponent<engine::ui::Button>();
    auto* panelButton = opener->AddComponent<SettingsPanelButton>();
    Start();
    // Goes through the button's own click event, which proves that the component has subscribed to
    // it. The page counts as displayed at once, before the slide has run.
    panelButton->Button()->onClick.Invoke();
    EXPECT_TRUE(page->IsPageDisplayed());
}
