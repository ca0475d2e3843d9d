// The camp scene's manager, sky and volume, and the display characters dressed from the equipment lists.
#include <cmath>
#include <fstream>
#include <limits>

#include "CampSceneFixture.hpp"
#include "camp/scene/SetVolumeControl.hpp"
#include "camp/scene/SkyToggleGroup.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/fx/Lighting.hpp"
#include "engine/fx/SkyController.hpp"
#include "raid/characters/PoseCharacter.hpp"
#include "raid/characters/PoseCharacter_Main.hpp"
#include "raid/inventory/InventoryItem_Costume.hpp"

namespace {

// Shortcuts that look the manager up again on each call, so they stay valid when a test tears the
// camp down and builds another. They need a manager to exist.
struct CampSkyTest : CampSceneTest {
    MainSceneManager* Manager() { return MainSceneManager::Instance(); }
    bool DayShown() { return Manager()->SkyboxController_Day->gameObject()->activeSelf(); }
    bool NightShown() { return Manager()->SkyboxController_Night->gameObject()->activeSelf(); }
    float Bonfire() { return Manager()->BonfireLight->intensity; }
    SkyToggleGroup* Toggles() { return engine::FindObjectOfType<SkyToggleGroup>(); }
};

TEST_F(CampSkyTest, TheCampRunsAtSixtyFramesAndReloadsTheInventoryWhenItStarts) {
    // Set to another value first, so that the 60 checked below has to come from starting the camp.
    engine::Application::SetTargetFrameRate(-1);
    StartCamp();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_NE(Manager(), nullptr);
    EXPECT_EQ(inventory->Cost, 1000000);
}

TEST_F(CampSkyTest, TheDayRuleCoversSixInTheMorningToSevenInTheEvening) {
    // Hour 18 still counts as day, so the change falls at 19:00: 5 is night, 6 and 18 are day, 19
    // is night.
    for (int h = 0; h < 24; ++h) EXPECT_EQ(MainSceneManager::IsDayHour(h), h >= 6 && h <= 18) << h;
}

// The manager alone, with its two skies and the fire: the day is long, the scene small.
TEST_F(CampSkyTest, TheAutomaticSkyFollowsTheClockOverADayCheckedOnceAMinute) {
    MainSceneManager* manager = nullptr;
    {
        engine::BuildScope scope;
        engine::GameObject* go = engine::GameObject::Create("MainSceneManager");
        manager = go->AddComponent<MainSceneManager>();
        // One pass for each sky. The conditional on the left of the assignment names one of the
        // two manager fields, so the day sky lands in the first and the night sky in the second.
        for (bool day : {true, false}) {
            auto* sky = engine::GameObject::Create(day ? "Day" : "Night", go->transform())
                            ->AddComponent<engine::SkyController>();
            (day ? manager->SkyboxController_Day : manager->SkyboxController_Night) = sky;
        }
        manager->BonfireLight = engine::GameObject::Create("Fire")->AddComponent<engine::Light>();
    }
    hour = 23;
    // Puts the manager into the state that shownDay = false describes, so the first pass of the
    // loop has a known sky to compare with.
    manager->SwitchSky(false);
    bool shownDay = false;
    // 25 steps run through hours 0 to 23 and then 0 again, which also covers the turn of midnight.
    for (int step = 0; step < 25; ++step) {
        hour = step % 24;
        // The hours just before a change are taken at their last minute: 5:59 must still be night
        // and 18:59 still day, so a rule that rounded the time would fail.
        minute = hour == 18 ? 59 : hour == 5 ? 59 : 0;
        SCOPED_TRACE(testing::Message() << hour << ":" << minute);
        // The clock has already jumped to the new hour, but the manager must not notice yet: 59
        // seconds stay short of the minute even with the remainder of up to 0.1 left by the
        // previous check.
        engine::Loop::RunSeconds(59.0);
        EXPECT_EQ(DayShown(), shownDay) << "checked before the minute was up";
        const float counted = manager->NowTime;
        EXPECT_GT(counted, 58.9f);
        // NowTime falls back when the check is made, so a drop below the value just read marks the
        // moment without relying on an exact frame.
        engine::Loop::RunUntil([&] { return manager->NowTime < counted; }, 120);  // the check, within a second
        EXPECT_LT(manager->NowTime, 0.1f);
        // Updated only after the check, because the next pass first expects the old sky. At step 6
        // the night of 5:59 is still shown for 59 seconds, and then the day appears.
        shownDay = hour >= 6 && hour <= 18;
        EXPECT_EQ(DayShown(), shownDay);
        EXPECT_EQ(NightShown(), !shownDay);
        EXPECT_FLOAT_EQ(Bonfire(),
                        shownDay ? MainSceneManager::DayBonfireIntensity : MainSceneManager::NightBonfireIntensity);
    }
}

TEST_F(CampSkyTest, AutomaticModeSwitchesAtOnceWhenTheCampOpens) {
    // Has to come before StartCamp, since the sky is chosen while the camp opens and not a minute
    // later.
    hour = 3;
    StartCamp();  // nothing stored
    EXPECT_TRUE(Toggles()->Toggle_Auto->isOn());
    EXPECT_TRUE(NightShown());
    EXPECT_FALSE(DayShown());
    EXPECT_FLOAT_EQ(Bonfire(), MainSceneManager::NightBonfireIntensity);
}

TEST_F(CampSkyTest, ChoosingDayOrNightStopsTheAutomaticCheckAndIsRemembered) {
    hour = 12;
    StartCamp();
    // Setting the toggle from code runs the same reaction as a tap: the sky changes, the automatic
    // check stops, the choice is stored and the button sounds.
    Toggles()->Toggle_Night->SetIsOn(true);
    EXPECT_TRUE(NightShown());
    EXPECT_FALSE(Manager()->SkyAuto);
    // The fallback of -1 is none of the stored choices (0 automatic, 1 day, 2 night), so a key
    // that was never written fails the comparison.
    EXPECT_EQ(engine::KeyValueSave::Load<int32_t>(SkyToggleGroup::Key, -1), 2);
    EXPECT_TRUE(Played("buttonSound"));
    // Longer than the minute between automatic checks, so a check that was still running would
    // have brought the day back.
    RunFor(61.0f);
    EXPECT_TRUE(NightShown());  // noon, but night was chosen
    // The counter itself stands at zero while the sky is chosen by hand, so a return to automatic
    // does not inherit a half-spent minute.
    EXPECT_FLOAT_EQ(Manager()->NowTime, 0.0f);

    // Back to automatic: switched at once by the clock.
    Toggles()->Toggle_Auto->SetIsOn(true);
    EXPECT_TRUE(DayShown());
    EXPECT_EQ(engine::KeyValueSave::Load<int32_t>(SkyToggleGroup::Key, -1), 0);
    Toggles()->Toggle_Day->SetIsOn(true);
    EXPECT_EQ(engine::KeyValueSave::Load<int32_t>(SkyToggleGroup::Key, -1), 1);
}

TEST_F(CampSkyTest, TheStoredChoiceOpensTheCampAndUnknownValuesReadAsAutomatic) {
    struct Case {
        int32_t stored;
        bool autoOn, dayOn, nightOn;
    } cases[] = {{1, false, true, false}, {2, false, false, true}, {7, true, false, false}, {-3, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each case needs a camp that opens anew, so the fixture is cycled by hand. The first
        // TearDown matches the framework's own SetUp, and the framework's final TearDown matches
        // the last SetUp here.
        TearDown();
        SetUp();
        // Must sit between SetUp, which resets the store and sets its folder, and StartCamp, which
        // reads the choice. The values 7 and -3 must both open as automatic.
        engine::KeyValueSave::Save(SkyToggleGroup::Key, c.stored);
        StartCamp();
        EXPECT_EQ(Toggles()->Toggle_Auto->isOn(), c.autoOn);
        EXPECT_EQ(Toggles()->Toggle_Day->isOn(), c.dayOn);
        EXPECT_EQ(Toggles()->Toggle_Night->isOn(), c.nightOn);
        EXPECT_EQ(Manager()->SkyAuto, c.autoOn);
    }
}

TEST_F(CampSkyTest, TheEnvironmentLightingIsRefreshedThreePhysicsStepsAfterASwitch) {
    StartCamp();
    // Lets the refresh caused by opening the camp finish, so that it is not counted as the one
    // under test.
    RunFor(0.2f);
    const int before = engine::Lighting::refreshCount();
    Manager()->SwitchSky(false);
    // The new look is in place at once, while the refresh count has not moved yet.
    EXPECT_EQ(engine::Lighting::sky(), Manager()->SkyboxController_Night->look);
    EXPECT_EQ(engine::Lighting::refreshCount(), before);
    RunFor(0.1f);
    // Exactly one more: neither a lost refresh nor a repeated one passes.
    EXPECT_EQ(engine::Lighting::refreshCount(), before + 1);
}

// ------------------------------------------------------------------ volume

struct CampVolumeTest : CampSceneTest {
    SetVolumeControl* Control() { return engine::FindObjectOfType<SetVolumeControl>(); }
    float Mixer() {
        // 99 lies outside the slider's range of -80 to 0, so a reading that was never filled in
        // cannot pass for a volume.
        float v = 99.0f;
        Control()->mixer->GetFloat(SetVolumeControl::MixerParameter, v);
        return v;
    }
    // Icons are compared by address with the control's own sprite list, so the test depends on the
    // index chosen and not on what the pictures show.
    const engine::ui::Sprite* Icon() { return Control()->volumeImage->sprite.get(); }
    const engine::ui::Sprite* Sprite(int i) { return Control()->volumeSprites[size_t(i)].get(); }
    // A stored value the file's own writer would refuse.
    void WriteRawVolume(const std::string& json) {
        // Replaces the whole file. The temporary stream closes at the end of this statement, so
        // the text is on disk before Reset makes the store start over.
        std::ofstream(engine::KeyValueSave::FilePath()) << "{\"Volume\": " << json << "}";
        engine::KeyValueSave::Reset();
    }
};

TEST_F(CampVolumeTest, WithoutAStoredVolumeTheSliderStartsLoudestAndNothingIsWritten) {
    StartCamp();
    ASSERT_NE(Control(), nullptr);
    ASSERT_NE(Control()->mixer, nullptr);
    EXPECT_FLOAT_EQ(Control()->volumeSlider->value(), 0.0f);
    EXPECT_FLOAT_EQ(Mixer(), 0.0f);
    EXPECT_EQ(Icon(), Sprite(0));
    // Placing the slider at its starting position must not count as a player's move, or the
    // default would be stored.
    EXPECT_FALSE(engine::KeyValueSave::HasKey(SetVolumeControl::Key));
}

TEST_F(CampVolumeTest, MovingTheSliderDrivesTheMixerTheIconAndTheStoredValue) {
    // Stored before the camp opens, so this also proves that a saved volume reaches the mixer and
    // the icon without any move of the slider.
    engine::KeyValueSave::Save(SetVolumeControl::Key, -30.0f);
    StartCamp();
    EXPECT_FLOAT_EQ(Mixer(), -30.0f);
    EXPECT_EQ(Icon(), Sprite(1));
    // The order of the steps matters, as all of them act on one live control. The icon does not
    // simply follow loudness: -60 expects icon 1 when reached from -30, yet the louder -50 expects
    // icon 2 right after -80. Keep the sequence when adding values.
    struct Step {
        float value;
        int icon;
    } steps[] = {{-60.0f, 1}, {-80.0f, 2}, {-50.0f, 2}, {-10.0f, 0}, {-20.0f, 0}, {-40.0f, 1}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.value);
        Control()->volumeSlider->SetValue(s.value);
        EXPECT_FLOAT_EQ(Mixer(), s.value);
        EXPECT_EQ(Icon(), Sprite(s.icon));
        // The fallback of 1 is above the slider's range, so a missing key cannot match a step.
        EXPECT_FLOAT_EQ(engine::KeyValueSave::Load<float>(SetVolumeControl::Key, 1.0f), s.value);
    }
}

TEST_F(CampVolumeTest, AStoredVolumeOutsideTheSliderIsClampedAndNoNumberReadsAsLoudest) {
    struct Case {
        // Too loud a number is cut to 0 and too quiet a one to -80. 1e39 is beyond the largest
        // float, about 3.4e38, and the text in quotes is no number; both must end at 0.
        const char* stored;
        float used;
    } cases[] = {{"12.5", 0.0f}, {"-250", -80.0f}, {"1e39", 0.0f}, {"\"loud\"", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TearDown();
        SetUp();
        WriteRawVolume(c.stored);
        StartCamp();
        EXPECT_FLOAT_EQ(Control()->volumeSlider->value(), c.used);
        EXPECT_FLOAT_EQ(Mixer(), c.used);
    }
    // NaN fails every comparison, so a plain clamp would not replace it. It needs its own rule,
    // while minus infinity still has a direction and goes to the lower end.
    EXPECT_FLOAT_EQ(SetVolumeControl::ToSliderRange(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_FLOAT_EQ(SetVolumeControl::ToSliderRange(-std::numeric_limits<float>::infinity()), -80.0f);
}

// ------------------------------------------------------------------ display characters

struct DisplayCharacterTest : CampSceneTest {
    // Opens the camp for every test here, so a test's own changes always act on figures that are
    // already dressed. A failed ASSERT in SetUp keeps the test body from running.
    void SetUp() override {
        CampSceneTest::SetUp();
        StartCamp();
        pose = PoseCharacter::Instance();
        figure = PoseCharacter_Main::Instance();
        ASSERT_NE(pose, nullptr);
        ASSERT_NE(figure, nullptr);
    }
    // The active children of an attachment point, by name.
    static std::vector<std::string> Worn(const engine::Transform* point) {
        // A null point gives an empty list, just like a point with nothing on it. Children
        // switched off are left out, so hidden items count as not worn.
        std::vector<std::string> out;
        for (int i = 0; point && i < point->childCount(); ++i)
            if (point->GetChild(i)->gameObject()->activeSelf()) out.push_back(point->GetChild(i)->gameObject()->name());
        return out;
    }
    // Worn items are copies of prefabs, and a copy's name carries this suffix.
    static std::vector<std::string> One(const std::string& name) { return {name + "(Clone)"}; }
    BaseCharacterGraphics* PoseBody() { return pose->TargetCharacterGraphics.get(); }
    BaseCharacterGraphics* FigureBody() { return figure->TargetCharacterGraphics.get(); }
    // A costume in the library, made here, with the given flags.
    InventoryItem_Costume* Costume(const std::string& title, bool hideHand, bool hideBackpack,
                                   const std::string& body = "Body_Urban", const std::string& head = "") {
        auto item = std::make_unique<InventoryItem_Costume>();
        item->SetTitle(title);
        item->_ItemType = Inventory_ItemType::Costume;
        item->_SlotType = Inventory_SlotType::Equipment_Costume;
        item->HideHand = hideHand;
        item->HideBackpack = hideBackpack;
        item->CostumePrefab = body;
        item->DefaultHandPrefab = head;
        // Taken before the move below, which leaves item null. The asset database then owns the
        // costume, while the library receives the bare pointer, so the costume must stay in the
        // database as long as the library can hand it out.
        InventoryItem_Costume* raw = item.get();
        item->SetIdentity("InventoryItem_Costume", title);
        engine::AssetDatabase::Add(std::move(item));
        // Cell looks titles up in this library, so a costume made here can be worn by its title
        // like a shipped one.
        engine::AssetDatabase::Get<engine::DataLibrary>("MainData")->Add(raw);
        return raw;
    }
    // Slot 0 is the head item, 1 the costume and 2 the backpack. Changing the list does not redraw
    // the figures; the event does. Pass all as true for a new costume, since false keeps a body
    // that is already there.
    void Wear(size_t slot, InventoryCell cell, bool all) {
        inventory->CostumeItems[slot] = std::move(cell);
        inventory->OnRefreshEvent.Invoke(all);
    }

    PoseCharacter* pose = nullptr;
    PoseCharacter_Main* figure = nullptr;
};

TEST_F(DisplayCharacterTest, BothFiguresAreDressedFromTheFirstRunLoadout) {
    ASSERT_NE(PoseBody(), nullptr);
    ASSERT_NE(FigureBody(), nullptr);
    EXPECT_EQ(PoseBody()->gameObject()->name(), "Body_Casual(Clone)");
    EXPECT_EQ(Worn(PoseBody()->HeadRoot.get()), One("Head_Bandana"));
    EXPECT_EQ(Worn(PoseBody()->BackpackRoot.get()), One("Bag_Small"));
    EXPECT_EQ(Worn(FigureBody()->HeadRoot.get()), One("Head_Bandana"));
    EXPECT_EQ(Worn(figure->BackpackRoot.get()), One("Main_Bag_Small"));
    EXPECT_TRUE(Worn(FigureBody()->BackpackRoot.get()).empty());  // the figure carries it at its own point
    EXPECT_EQ(Worn(figure->Weapon_1Root.get()), One("Main_Gun_Pistol"));
    EXPECT_TRUE(Worn(figure->Weapon_2Root.get()).empty());
    EXPECT_TRUE(Worn(figure->MedicineRoot.get()).empty());
    for (BaseCharacterGraphics* body : {PoseBody(), FigureBody()}) {
        // At weight 0 the rigs have no pull on the hands, so neither figure poses as if it held a
        // gun.
        EXPECT_FLOAT_EQ(body->leftHandRig->weight, 0.0f);
        EXPECT_FLOAT_EQ(body->rightHandRig->weight, 0.0f);
    }
}

// The leaderboard board over the camp covers neither the figure by the fire nor a place's name, whichever
// way the phone is held.
TEST_F(DisplayCharacterTest, TheBoardLeavesTheFigureAndThePlaceNamesInSight) {
    const auto onScreen = [](engine::Vector3 world) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return engine::Vector2(p.x, p.y);
    };
    for (auto [width, height] : {std::pair{1280, 720}, {720, 1280}}) {
        SCOPED_TRACE(width > height ? "wide" : "tall");
        engine::Screen::SetSize(width, height);  // the camp turns with the phone
        // The new size needs some frames to reach the layout and the camera before positions are
        // measured.
        engine::Loop::RunFrames(3);
        const engine::Rect board =
            engine::ui::RectOf(CampMenu::Instance()->Place(CampMenu::RecordBlackboardPlace))->worldRect();
        // Three points stand for the whole figure: its base, the gun and the backpack, each raised
        // by half a unit from its origin.
        for (const engine::Transform* point : {figure->transform(), figure->Weapon_1Root.get(), figure->BackpackRoot.get()})
            EXPECT_FALSE(board.Contains(onScreen(point->position() + engine::Vector3(0, 0.5f, 0))))
                << point->gameObject()->name();
        for (engine::ui::Canvas* label : engine::FindObjectsOfType<engine::ui::Canvas>()) {
            // Place names are canvases standing in the world. Screen canvases are skipped, as the
            // board would otherwise be compared with the very screen it is part of.
            if (label->renderMode != engine::ui::RenderMode::WorldSpace) continue;
            engine::Vector3 corners[4];
            engine::ui::RectOf(label)->GetWorldCorners(corners);
            // Seen at an angle, the four corners come in no fixed order on screen. Starting from
            // the first and widening by the others gives the upright box around them: x values of
            // 300, 340, 500 and 480 make a box from 300, 200 wide.
            engine::Vector2 lo = onScreen(corners[0]), hi = lo;
            for (const engine::Vector3& c : corners) {
                lo = glm::min(lo, onScreen(c));
                hi = glm::max(hi, onScreen(c));
            }
            EXPECT_FALSE(board.Overlaps(engine::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}))
                << label->gameObject()->name();
        }
    }
}

// The bodies carry the raid's ragdoll bones; on display they must not fall, also after a costume change.
TEST_F(DisplayCharacterTest, BothFiguresStandStillWhereTheyAreBuilt) {
    const auto standing = [](const BaseCharacterGraphics* body, const engine::Component* owner) {
        return glm::distance(body->transform()->position(), owner->transform()->position()) < 0.01f;
    };
    // Long enough for a fall to show: under ordinary gravity a loose body drops almost 20 metres
    // in two seconds, against a tolerance of 0.01.
    RunFor(2.0f);
    EXPECT_TRUE(standing(PoseBody(), pose));
    EXPECT_TRUE(standing(FigureBody(), figure));
    // This builds new bodies with bones of their own, so the first check says nothing about them.
    Wear(1, Cell("迷彩服"), true);
    RunFor(2.0f);
    EXPECT_TRUE(standing(PoseBody(), pose));
    EXPECT_TRUE(standing(FigureBody(), figure));
}

TEST_F(DisplayCharacterTest, ThePreviewModelLivesOnItsOwnLayerSeenOnlyByItsCamera) {
    // Walks the whole tree with an explicit stack. One child left on another layer would be
    // missing from the preview and could appear in the main view, so checking the root is not
    // enough.
    std::vector<const engine::Transform*> open{PoseBody()->transform()};
    while (!open.empty()) {
        const engine::Transform* t = open.back();
        open.pop_back();
        EXPECT_EQ(t->gameObject()->layer(), PoseCharacter::PoseLayer) << t->gameObject()->name();
        for (int i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i));
    }
    // Equality, not a bit test: the camera must see this layer and no other.
    EXPECT_EQ(pose->_Camera->cullingMask, 1u << PoseCharacter::PoseLayer);
    EXPECT_FALSE(engine::Camera::main()->SeesLayer(PoseCharacter::PoseLayer));
    EXPECT_NE(FigureBody()->gameObject()->layer(), PoseCharacter::PoseLayer);
}

TEST_F(DisplayCharacterTest, OnlyACostumeChangeReplacesTheBody) {
    // Kept to tell whether the body is still the same object. After the costume change the old
    // address is compared but not followed.
    const engine::GameObject* poseBody = PoseBody()->gameObject();
    const engine::GameObject* figureBody = FigureBody()->gameObject();
    Wear(0, Cell("破旧棒球帽"), false);
    Wear(2, Cell("战术背包"), false);
    // Armour has its own list, so the event is sent by hand here instead of through Wear.
    inventory->ArmorItems[0] = Cell("简易头盔", 1, 10);
    inventory->OnRefreshEvent.Invoke(false);
    EXPECT_EQ(PoseBody()->gameObject(), poseBody);
    EXPECT_EQ(FigureBody()->gameObject(), figureBody);
    EXPECT_EQ(Worn(PoseBody()->HeadRoot.get()), One("Head_Cap"));
    EXPECT_EQ(Worn(PoseBody()->BackpackRoot.get()), One("Bag_Tactical"));
    EXPECT_EQ(Worn(figure->BackpackRoot.get()), One("Main_Bag_Tactical"));

    Wear(1, Cell("迷彩服"), true);
    EXPECT_NE(PoseBody()->gameObject(), poseBody);
    EXPECT_EQ(PoseBody()->gameObject()->name(), "Body_Camo(Clone)");
    EXPECT_EQ(FigureBody()->gameObject()->name(), "Body_Camo(Clone)");
    // The cap was put on the old body, so finding it here shows that a rebuild dresses the new
    // body from the lists again.
    EXPECT_EQ(Worn(PoseBody()->HeadRoot.get()), One("Head_Cap"));
}

TEST_F(DisplayCharacterTest, CostumesHideTheHeadItemOrTheBackpackAndFallBackToTheirOwnHeadDecoration) {
    // Slot 0 still holds the bandana from the first loadout. While it is there the suit shows
    // neither the bandana nor its own mask; the mask appears once the head cell is empty.
    Wear(1, Cell("防化服"), true);  // hides the head item, shows its gas mask without one
    EXPECT_TRUE(Worn(PoseBody()->HeadRoot.get()).empty());
    EXPECT_TRUE(Worn(FigureBody()->HeadRoot.get()).empty());
    Wear(0, NewCell(), false);
    EXPECT_EQ(Worn(PoseBody()->HeadRoot.get()), One("Head_GasMask"));

    // Hides the backpack but not the head. The small bag is still equipped in slot 2, so the empty
    // points below come from the flag and not from an empty cell.
    Costume("背负式装甲", false, true, "Body_Special");
    Wear(1, Cell("背负式装甲"), true);
    EXPECT_TRUE(Worn(PoseBody()->BackpackRoot.get()).empty());
    EXPECT_TRUE(Worn(figure->BackpackRoot.get()).empty());
    EXPECT_TRUE(Worn(PoseBody()->HeadRoot.get()).empty());  // no head item and no decoration of its own
}

TEST_F(DisplayCharacterTest, UnequippingTheSecondGunEmptiesOnlyItsPoint) {
    // Weapon cell 1 belongs to Weapon_2Root and cell 0 to Weapon_1Root. The figure is refreshed
    // directly, without the event, so the preview takes no part in this test.
    inventory->WeaponItems[1] = Cell("霰弹枪", 1, 100);
    figure->RefreshCharacter(false);
    EXPECT_EQ(Worn(figure->Weapon_2Root.get()), One("Main_Gun_Shotgun"));
    inventory->WeaponItems[1] = NewCell();
    figure->RefreshCharacter(false);
    EXPECT_TRUE(Worn(figure->Weapon_2Root.get()).empty());
    EXPECT_EQ(Worn(figure->Weapon_1Root.get()), One("Main_Gun_Pistol"));
}

TEST_F(DisplayCharacterTest, ARebuildWithoutABodyBuildsOne) {
    engine::DestroyImmediate(PoseBody()->gameObject());
    // The body reference must read as null after the destruction, because the refresh depends on
    // noticing that.
    ASSERT_EQ(PoseBody(), nullptr);
    // False normally keeps the existing body, so this shows that a missing one is built even when
    // no full rebuild is asked for.
    pose->RefreshCharacter(false);
    ASSERT_NE(PoseBody(), nullptr);
    EXPECT_EQ(PoseBody()->gameObject()->name(), "Body_Casual(Clone)");
}

TEST_F(DisplayCharacterTest, AMissingUnknownOrWronglyKindedCostumeBuildsNoBodyWithOneLogLine) {
    Costume("无身体", false, false, "Body_Nowhere");
    struct Case {
        const char* what;
        InventoryCell cell;
        const char* logged;
    } cases[] = {
        {"empty", NewCell(), "no costume is worn"},
        {"not a costume", Cell("金条"), "\"金条\" is not a costume"},
        {"no such body", Cell("无身体"), "\"Body_Nowhere\""},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the lines of the previous case and of its costume change, so both counts below
        // belong to this case alone.
        engine::Log::Clear();
        Wear(1, c.cell, true);
        EXPECT_EQ(PoseBody(), nullptr);
        EXPECT_EQ(FigureBody(), nullptr);
        EXPECT_EQ(engine::Log::Count(c.logged), 2);  // one line for each figure
        // The total equals the count of expected lines, so no further message may come from
        // dressing a figure without a body.
        EXPECT_EQ(engine::Log::Lines().size(), 2u);
        // The pistol is still in the weapon list, but it is not shown while there is no body to go
        // with it.
        EXPECT_TRUE(Worn(figure->Weapon_1Root.get()).empty());
        screen->SetPoseRotation({30.0f, 0.0f});  // nothing to turn
        // Puts a body back, so the next case starts with something to lose and its null checks
        // prove a change. It also shows that a failed build does not block a later one.
        Wear(1, Cell("休闲服"), true);
        ASSERT_NE(PoseBody(), nullptr);
    }
}

}  // namespace
