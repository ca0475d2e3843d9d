/*
 * Checks buttons placed in the world that are hit by a ray from the main camera. MakeButton builds
 * a canvas with an image, a button and a WorldSpaceButton, and WorldSpaceRaycaster picks among the
 * enabled ones and remembers the pressed one. A raycast from a bare screen point presses and
 * clicks by itself on a later frame, while one from pointer data only presses and waits for
 * OnPointerUp. The frame loop therefore has to be run by hand wherever a code click is expected.
 */
#include <gtest/gtest.h>

#include "EngineTest.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "framework/core/UIExtensions.hpp"
#include "framework/core/WorldSpaceButton.hpp"
#include "framework/core/WorldSpaceRaycaster.hpp"
#include "framework/tween/Tween.hpp"

using namespace Corvane;
using engine::Vector2;
using engine::Vector3;

namespace {

// A main camera at the origin looking along +Z onto an 800x600 screen, an event system and a live tween
// engine (code clicks run on its delayed calls).
class WorldSpaceButtonTest : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs before anything is created in the scene.
        EngineTest::SetUp();
        engine::Screen::SetSize(800, 600);
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        engine::GameObject* host = engine::GameObject::Create("[Initializer]");
        host->AddComponent<Tween>()->Init(300, 30, 0, false);
    }

    // A 100x50 button on a world canvas at `position`, scaled so the button is 1 x 0.5 units.
    WorldSpaceButton* MakeButton(const char* name, Vector3 position) {
        engine::GameObject* canvasObject = engine::ui::CreateUIObject(std::string(name) + " canvas");
        canvasObject->AddComponent<engine::ui::Canvas>()->renderMode = engine::ui::RenderMode::WorldSpace;
        canvasObject->transform()->SetPosition(position);
        canvasObject->transform()->SetLocalScale(Vector3(0.01f));
        engine::GameObject* go = engine::ui::CreateUIObject(name, canvasObject->transform());
        engine::ui::RectOf(go)->SetSizeDelta({100, 50});
        go->AddComponent<engine::ui::Image>();
        auto* button = go->AddComponent<engine::ui::Button>();
        // Added last, after the image whose rect its box covers and the button that it drives.
        auto* world = go->AddComponent<WorldSpaceButton>();
        // The lambda keeps the bare `name` pointer, so callers must pass text that outlives the
        // button, such as a literal.
        button->onClick.Add([this, name] { clicks.push_back(name); });
        return world;
    }

    // The middle of the 800x600 screen, whose ray runs straight along +Z through x = 0 and y = 0.
    static constexpr Vector2 kCentre{400, 300};
    engine::ui::EventSystem* events = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(WorldSpaceButtonTest, TheButtonNearestTheCameraIsClicked) {
    // The far button is made first, so the near one can win only by distance and not by its place
    // in the order.
    MakeButton("far", {0, 0, 10});
    WorldSpaceButton* near = MakeButton("near", {0, 0, 5});
    EXPECT_TRUE(WorldSpaceRaycaster::Raycast(kCentre));
    EXPECT_EQ(WorldSpaceRaycaster::pressedButton(), near);
    EXPECT_EQ(events->currentSelectedGameObject(), near->gameObject());
    EXPECT_TRUE(clicks.empty()) << "a code click lands on the next frame";
    engine::Loop::Frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"near"}));
    // The selection made by a code click is temporary and is gone after a quarter of a second,
    // without a second click.
    engine::Loop::RunSeconds(0.25);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(WorldSpaceButtonTest, AtEqualDistanceTheButtonEnabledFirstWins) {
    // Both sit at the same spot, which leaves the order of enabling as the only thing to decide
    // between them.
    WorldSpaceButton* first = MakeButton("first", {0, 0, 5});
    WorldSpaceButton* second = MakeButton("second", {0, 0, 5});
    EXPECT_TRUE(WorldSpaceRaycaster::Raycast(kCentre));
    EXPECT_EQ(WorldSpaceRaycaster::pressedButton(), first);

    // Enabled again, it goes to the back of the order.
    first->SetEnabled(false);
    // Disabling takes the button off the raycaster's list and enabling appends it, so `second` now
    // comes first.
    first->SetEnabled(true);
    EXPECT_EQ(WorldSpaceRaycaster::buttons(), (std::vector<WorldSpaceButton*>{second, first}));
    EXPECT_TRUE(WorldSpaceRaycaster::Raycast(kCentre));
    EXPECT_EQ(WorldSpaceRaycaster::pressedButton(), second);
}

TEST_F(WorldSpaceButtonTest, MissesLeaveNothingPressed) {
    EXPECT_FALSE(WorldSpaceRaycaster::Raycast(kCentre)) << "no buttons";
    WorldSpaceButton* beyond = MakeButton("beyond", {0, 0, 101});
    EXPECT_FALSE(WorldSpaceRaycaster::Raycast(kCentre)) << "farther than 100 units";
    WorldSpaceButton* inReach = MakeButton("in reach", {0, 0, 99});
    EXPECT_TRUE(WorldSpaceRaycaster::Raycast(kCentre));
    // The hit just before had set a pressed button; a miss must clear it and not leave the old one
    // standing.
    EXPECT_FALSE(WorldSpaceRaycaster::Raycast(Vector2(10, 10))) << "beside the buttons";
    EXPECT_EQ(WorldSpaceRaycaster::pressedButton(), nullptr);
    // Deactivating the object unregisters its button, just as disabling the component does.
    inReach->gameObject()->SetActive(false);
    EXPECT_EQ(WorldSpaceRaycaster::buttons(), (std::vector<WorldSpaceButton*>{beyond}));
    // The earlier hit had a click due on the next frame. After the miss and the deactivation it
    // must not arrive, even when many frames run.
    engine::Loop::RunFrames(20);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(WorldSpaceButtonTest, TheBoxCoversTheImageOneUnitDeep) {
    WorldSpaceButton* button = MakeButton("b", {0, 0, 5});
    // The size is in the canvas's own units. The scale of 0.01 turns it into 1 x 0.5 x 0.01 in the
    // world.
    EXPECT_EQ(button->boxCollider.size, Vector3(100, 50, 1));
    // The button's half-width is 0.5 units: a ray just inside its edge hits, one just outside misses.
    EXPECT_TRUE(button->Raycast(engine::Ray({0.49f, 0, 0}, {0, 0, 1})));
    EXPECT_FALSE(button->Raycast(engine::Ray({0.51f, 0, 0}, {0, 0, 1})));
    // The half-height is 25 * 0.01 = 0.25 units, so 0.24 hits and 0.26 misses.
    EXPECT_TRUE(button->Raycast(engine::Ray({0, 0.24f, 0}, {0, 0, 1})));
    EXPECT_FALSE(button->Raycast(engine::Ray({0, 0.26f, 0}, {0, 0, 1})));
    EXPECT_FALSE(button->Raycast(engine::Ray({0, 0, 6}, {0, 0, 1}))) << "behind the ray's origin";
    // The ray reaches (0, 0, 5) after exactly one length of its direction, which is not a unit
    // vector.
    EXPECT_TRUE(button->Raycast(engine::Ray({-3, 0, 2}, {3, 0, 3}))) << "slanted";
}

TEST_F(WorldSpaceButtonTest, APointerPressesOnDownAndClicksOnUp) {
    WorldSpaceButton* button = MakeButton("b", {0, 0, 5});
    engine::ui::PointerEventData down;
    down.position = kCentre;
    EXPECT_TRUE(WorldSpaceRaycaster::Raycast(down));
    EXPECT_TRUE(button->button->isPointerDown());
    EXPECT_TRUE(clicks.empty());
    WorldSpaceRaycaster::OnPointerUp(down);
    EXPECT_FALSE(button->button->isPointerDown());
    // No frame has run since the press, so a pointer click is delivered within OnPointerUp itself.
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
    EXPECT_EQ(WorldSpaceRaycaster::pressedButton(), nullptr);
    WorldSpaceRaycaster::OnPointerUp(down);  // nothing pressed any more
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(WorldSpaceButtonTest, ListenersMayBeAddedBeforeTheButtonWakes) {
    engine::ListenerId id = 0;
    int heard = 0;
    {
        // Inside the scope new components do not wake yet, which is why the button still reports
        // itself as not initialized.
        engine::BuildScope scope;
        WorldSpaceButton* button = MakeButton("b", {0, 0, 5});
        EXPECT_FALSE(button->IsInitialized());
        // Adding a listener initializes the button on demand. The listener must survive the later
        // waking and be called once per click.
        id = button->AddOnClickListener([&] { ++heard; });
        EXPECT_TRUE(button->IsInitialized());
    }
    engine::ui::PointerEventData data;
    data.position = kCentre;
    ASSERT_TRUE(WorldSpaceRaycaster::Raycast(data));
    WorldSpaceRaycaster::OnPointerUp(data);
    EXPECT_EQ(heard, 1);
    // `button` went out of scope with the block, so the only registered button is fetched from the
    // raycaster.
    WorldSpaceRaycaster::buttons().front()->RemoveOnClickListener(id);
    ASSERT_TRUE(WorldSpaceRaycaster::Raycast(data));
    WorldSpaceRaycaster::OnPointerUp(data);
    EXPECT_EQ(heard, 1);
}

TEST_F(WorldSpaceButtonTest, NoMainCameraNoHit) {
    MakeButton("b", {0, 0, 5});
    // Destroyed at once, so the camera is already gone when the next line casts its ray, although
    // a button stands in view.
    engine::DestroyImmediate(engine::Camera::main()->gameObject());
    EXPECT_FALSE(WorldSpaceRaycaster::Raycast(kCentre));
}

}  // namespace
