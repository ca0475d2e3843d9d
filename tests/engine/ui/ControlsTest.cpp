/*
 * Drives buttons, toggles, a slider, a text field and an animator with injected pointer, key, text
 * and gamepad input, then checks state, tint, text or callback results. Input injected directly is
 * followed by Loop::Frame before its effect is asserted, while the outcome of Click is read
 * straight after the call. Callbacks write into locals of the test, which lets a test tell a
 * change that notifies from a silent one.
 */
#include "UITestSupport.hpp"

#include "engine/assets/AssetDatabase.hpp"

using namespace uitest;

class ControlsTest : public UITest {
protected:
    // The check mark is a child covering the whole background, so its raycastTarget is switched
    // off to leave pointer hits to the image that carries the Toggle. It also serves as the
    // toggle's graphic, whose tint alpha shows the on state.
    Toggle* MakeToggle(const char* name, float x, ToggleGroup* group) {
        Image* bg = ImageBox(name, {x, 0}, {50, 50});
        auto* t = bg->gameObject()->AddComponent<Toggle>();
        Image* check = ImageBox("Check", {0, 0}, {50, 50}, bg->transform());
        check->raycastTarget = false;
        t->graphic = check;
        t->SetGroup(group);
        return t;
    }
};

TEST_F(ControlsTest, ButtonClicksOnlyWhenInteractable) {
    auto* button = ImageBox("Button", {0, 0}, {100, 50})->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Click({50, 25});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Click({50, 25});
    EXPECT_EQ(clicks, 1);
    // Made interactable again first, so that the CanvasGroup alone accounts for the next click
    // being refused.
    button->SetInteractable(true);
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    group->interactable = false;
    Click({50, 25});
    EXPECT_EQ(clicks, 1);
    // The click was already refused without a frame; the disabled state and its tint are read
    // after one.
    Loop::Frame();
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
    EXPECT_EQ(button->targetGraphic->transitionTint(), button->colors.disabledColor);
}

TEST_F(ControlsTest, ColourAndSpriteTransitionsFollowThePointer) {
    Image* img = ImageBox("Button", {0, 0}, {100, 50});
    auto* button = img->gameObject()->AddComponent<Button>();
    Input::InjectMouseMove({50, 25});
    Loop::Frame();
    EXPECT_EQ(img->transitionTint(), button->colors.highlightedColor);
    Input::InjectMouseDown(MouseButton::Left, {50, 25});
    Loop::Frame();
    EXPECT_EQ(img->transitionTint(), button->colors.pressedColor);
    // The pointer still rests on the button after the release, yet the state is Selected and not
    // highlighted.
    Input::InjectMouseUp(MouseButton::Left, {50, 25});
    Loop::Frame();
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Selected);  // a press focuses it

    Sprite* pressed = Sprite::Create("pressed", {10, 10});
    button->transition = Transition::SpriteSwap;
    // Only the pressed sprite is supplied, so once the button is released no swap sprite applies
    // and activeSprite is null again.
    button->spriteState.pressedSprite = pressed;
    Input::InjectMouseDown(MouseButton::Left, {50, 25});
    Loop::Frame();
    EXPECT_EQ(img->activeSprite(), pressed);
    Input::InjectMouseUp(MouseButton::Left, {50, 25});
    Loop::Frame();
    EXPECT_EQ(img->activeSprite(), nullptr);
}

TEST_F(ControlsTest, ToggleGroupKeepsExactlyOneOn) {
    GameObject* groupObj = CreateUIObject("Group", canvasObject->transform());
    auto* group = groupObj->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", 0, group);
    Toggle* b = MakeToggle("B", 100, group);
    Toggle* c = MakeToggle("C", 200, group);
    Loop::Frame();
    EXPECT_TRUE(a->isOn());  // none was on: the first is
    // Listeners are attached after the first frame, so the group's own choice of A is not among
    // the recorded changes.
    std::vector<std::string> changes;
    for (auto [t, n] : {std::pair{a, "A"}, {b, "B"}, {c, "C"}})
        t->onValueChanged.Add([&changes, n = std::string(n)](bool on) { changes.push_back(n + (on ? "+" : "-")); });
    // B spans x from 100 to 150, so 125 hits it. The expected order shows that the old toggle
    // reports going off before the new one reports coming on.
    Click({125, 25});
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"A-", "B+"}));
    Click({125, 25});  // the last one on cannot be switched off
    EXPECT_TRUE(b->isOn());
    // Alpha 1 and 0 on the two graphics confirm that the check marks follow the toggles' states.
    EXPECT_FLOAT_EQ(b->graphic->transitionTint().a, 1.0f);
    EXPECT_FLOAT_EQ(a->graphic->transitionTint().a, 0.0f);
    group->allowSwitchOff = true;
    Click({125, 25});
    EXPECT_FALSE(group->AnyTogglesOn());
    // The group sees C as on, but the last recorded change is still B's from the click before,
    // which proves that no listener ran.
    c->SetIsOnWithoutNotify(true);
    EXPECT_EQ(group->GetFirstActiveToggle(), c);
    EXPECT_EQ(changes.back(), "B-");
    group->SetAllTogglesOff();
    EXPECT_TRUE(group->ActiveToggles().empty());
}

TEST_F(ControlsTest, GamepadMovesFocusAndSubmits) {
    // A 2x2 grid of buttons.
    Button* grid[2][2];
    int clicked = -1;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            // Larger y is higher on screen: row 0 sits at y = 300 and row 1 at 150, with columns
            // at x = 100 and 250. The click handler numbers the cells r * 2 + c, so grid[0][1]
            // reports 1.
            Image* img = ImageBox("Cell", {100.0f + 150.0f * float(c), 300.0f - 150.0f * float(r)}, {100, 100});
            grid[r][c] = img->gameObject()->AddComponent<Button>();
            grid[r][c]->onClick.Add([&clicked, r, c] { clicked = r * 2 + c; });
        }
    events->firstSelectedGameObject = grid[0][0]->gameObject();
    // Press and release each get a frame of their own, so every call is a fresh press and not a
    // held direction that might repeat.
    auto press = [](GamepadButton b) {
        Input::InjectGamepadButton(b, true);
        Loop::Frame();
        Input::InjectGamepadButton(b, false);
        Loop::Frame();
    };
    press(GamepadButton::DpadRight);  // nothing selected yet: the first one is
    EXPECT_EQ(events->currentSelectedGameObject(), grid[0][0]->gameObject());
    press(GamepadButton::DpadRight);
    EXPECT_EQ(events->currentSelectedGameObject(), grid[0][1]->gameObject());
    press(GamepadButton::DpadDown);
    EXPECT_EQ(events->currentSelectedGameObject(), grid[1][1]->gameObject());
    press(GamepadButton::DpadDown);  // nothing below: stays
    EXPECT_EQ(events->currentSelectedGameObject(), grid[1][1]->gameObject());
    grid[1][0]->SetInteractable(false);
    press(GamepadButton::DpadLeft);  // skips the disabled one for the next best to the left
    EXPECT_EQ(events->currentSelectedGameObject(), grid[0][0]->gameObject());
    press(GamepadButton::DpadRight);
    EXPECT_EQ(events->currentSelectedGameObject(), grid[0][1]->gameObject());
    press(GamepadButton::A);
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(grid[0][1]->currentSelectionState(), SelectionState::Selected);

    // Held direction repeats after the delay, then at the interval.
    grid[1][0]->SetInteractable(true);
    // Starts at the top left with the cell below enabled again, so exactly one downward move is
    // possible.
    events->SetSelectedGameObject(grid[0][0]->gameObject());
    std::vector<GameObject*> seen;
    Input::InjectGamepadStick(0, {0.0f, -1.0f});
    for (int i = 0; i < 40; ++i) {
        Loop::Frame();
        // Records only changes of selection. The first entry is taken after a frame, when the
        // stick has already moved the focus, so the starting cell never appears; later repeats
        // find nothing below and add nothing.
        if (seen.empty() || seen.back() != events->currentSelectedGameObject()) seen.push_back(events->currentSelectedGameObject());
    }
    EXPECT_EQ(seen.size(), 1u);  // one move down, nothing further below
    EXPECT_EQ(seen[0], grid[1][0]->gameObject());
}

TEST_F(ControlsTest, ExplicitNavigationAndCancel) {
    auto* a = ImageBox("A", {0, 0}, {50, 50})->gameObject()->AddComponent<Button>();
    // B lies above and to the right of A. Finding it downwards therefore needs the explicit link,
    // and finding nothing to the right shows that explicit mode does not fall back on positions.
    auto* b = ImageBox("B", {500, 500}, {50, 50})->gameObject()->AddComponent<Button>();
    a->navigation.mode = Navigation::Mode::Explicit;
    a->navigation.selectOnDown = b;
    EXPECT_EQ(a->FindSelectableOnDown(), b);
    EXPECT_EQ(a->FindSelectableOnRight(), nullptr);
    auto* trigger = a->gameObject()->AddComponent<EventTrigger>();
    int cancels = 0;
    trigger->Add(EventTriggerType::Cancel, [&](BaseEventData&) { ++cancels; });
    // A must hold the selection before Escape is pressed, because the cancel event goes to the
    // selected object, where the trigger sits.
    a->Select();
    Input::InjectKeyDown(KeyCode::Escape);
    Loop::Frame();
    EXPECT_EQ(cancels, 1);
}

TEST_F(ControlsTest, SliderFollowsThePointerAndKeys) {
    GameObject* sliderObj = Box("Slider", canvasObject->transform(), {100, 100}, {200, 20});
    sliderObj->AddComponent<Image>();
    auto* slider = sliderObj->AddComponent<Slider>();
    GameObject* area = CreateUIObject("Fill Area", sliderObj->transform());
    RectOf(area)->StretchToParent();
    GameObject* fill = CreateUIObject("Fill", area->transform());
    slider->fillRect = RectOf(fill);
    slider->minValue = 0;
    slider->maxValue = 10;
    float reported = -1;
    slider->onValueChanged.Add([&](float v) { reported = v; });
    // The slider runs from x = 100 to 300, so 150 is a quarter of the way: 2.5 on a range of 0 to
    // 10, with the fill's right anchor at 0.25.
    Click({150, 110});
    EXPECT_NEAR(slider->value(), 2.5f, 1e-4f);
    EXPECT_NEAR(reported, 2.5f, 1e-4f);
    EXPECT_NEAR(RectOf(fill)->anchorMax().x, 0.25f, 1e-4f);
    slider->wholeNumbers = true;
    Input::InjectKeyDown(KeyCode::RightArrow);
    Loop::Frame();
    EXPECT_FLOAT_EQ(slider->value(), 4);  // 2.5 rounds to 2 (even), then one step
    // 99 is clamped to the maximum of 10, and reported stays at 4 from the key step because this
    // setter is silent.
    slider->SetValueWithoutNotify(99);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_FLOAT_EQ(reported, 4);
    // NaN is ignored and the earlier value stays; were it stored, it would fail every later
    // comparison.
    slider->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

TEST_F(ControlsTest, InputFieldTakesTypingAndComposition) {
    Image* box = ImageBox("Field", {0, 0}, {300, 40});
    auto* field = box->gameObject()->AddComponent<InputField>();
    GameObject* label = CreateUIObject("Text", box->transform());
    RectOf(label)->StretchToParent();
    field->textComponent = label->AddComponent<Text>();
    // Counts characters, not bytes: the text accepted below has 6 characters but takes 10 bytes in
    // UTF-8.
    field->characterLimit = 6;
    std::string submitted;
    field->onSubmit.Add([&](const std::string& s) { submitted = s; });
    Click({50, 20});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::textInputWanted());
    Input::InjectText("ab");
    // Text still being composed appears in the label only; text() holds what has been committed.
    // The next InjectText takes the place of "ni".
    Input::InjectComposition("ni");
    Loop::Frame();
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(field->textComponent->text(), "abni");
    Input::InjectText("你好<b>");  // the limit cuts it; typed tags stay text
    Loop::Frame();
    EXPECT_EQ(field->text(), "ab你好<b");
    // The caret moves from 6 to 5, between "<" and "b", so Backspace removes the "<" and leaves
    // the caret at 4.
    Input::InjectKeyDown(KeyCode::LeftArrow);
    Loop::Frame();
    Input::InjectKeyUp(KeyCode::LeftArrow);
    Input::InjectKeyDown(KeyCode::Backspace);
    Loop::Frame();
    EXPECT_EQ(field->text(), "ab你好b");
    EXPECT_EQ(field->caretPosition(), 4);
    Input::InjectKeyDown(KeyCode::Return);
    Loop::Frame();
    EXPECT_EQ(submitted, "ab你好b");
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputWanted());

    field->contentType = InputField::ContentType::IntegerNumber;
    // The integer filter keeps the leading minus and the digits and drops the letter and the
    // point, without rejecting the whole text.
    field->SetText("-12a3.5");
    EXPECT_EQ(field->text(), "-1235");
}

TEST_F(ControlsTest, AnimatorTriggersPlayKeyedClips) {
    // The type is registered before the JSON is loaded, since the loader has to recognise the
    // "type" it names.
    UIAnimationClip::RegisterAssetType();
    ASSERT_EQ(AssetDatabase::LoadText(R"({"type": "UIAnimationClip", "name": "pop", "tracks": [
        {"path": "", "property": "scale", "keys": [[0, 1], [0.5, 2]]},
        {"path": "Icon", "property": "alpha", "keys": [[0, 0], [0.5, 1]]},
        {"path": "Icon", "property": "bogus", "keys": [[0, 0]]}
    ]})", "clips.json"), 1);
    AssetDatabase::FinishLoading();
    // The unknown property is reported with its full path, but the clip still loads and its two
    // good tracks play below.
    EXPECT_TRUE(Log::Contains("clips.json: pop.tracks[2].property: unknown value \"bogus\""));
    Image* img = ImageBox("Cell", {0, 0}, {50, 50});
    Image* icon = ImageBox("Icon", {0, 0}, {50, 50}, img->transform());
    auto* anim = img->gameObject()->AddComponent<UIAnimator>();
    anim->states.push_back({"Move", AssetDatabase::Get<UIAnimationClip>("pop")});
    std::string done;
    anim->finished.Add([&](const std::string& t) { done = t; });
    anim->SetTrigger("Idle");  // no such state: nothing happens
    anim->SetTrigger("Move");
    Loop::Frame();
    EXPECT_EQ(anim->currentState(), "Move");
    // Fifteen frames reach the middle of the half-second keys, so scale is 1.5 and alpha 0.5. The
    // frame before this adds no clip time: one more sixtieth would move the scale by about 0.033,
    // far beyond the tolerance.
    Loop::RunFrames(15);  // a quarter of a second
    EXPECT_NEAR(img->transform()->localScale().x, 1.5f, 1e-3f);
    EXPECT_NEAR(icon->color.a, 0.5f, 1e-3f);
    // Now 35 frames, about 0.58 s, have passed, which is beyond the last key: the scale holds its
    // final value and finished has fired.
    Loop::RunFrames(20);
    EXPECT_FLOAT_EQ(img->transform()->localScale().x, 2.0f);
    EXPECT_EQ(done, "Move");
    EXPECT_FALSE(anim->isPlaying());
}
