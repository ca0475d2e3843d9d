// The finder on the player: the nearest container or door within reach is offered on the interaction
// button, every one the sensor sees gets a marker, coloured by its tier.
#include "LootFixture.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/fx/Outline.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/RangeSensor.hpp"
#include "engine/ui/UI.hpp"
#include "raid/trophy/House_Door.hpp"
#include "raid/trophy/SearchHud.hpp"
#include "raid/trophy/SearchInteraction.hpp"
#include "raid/trophy/Trophy_Box.hpp"

namespace {

using engine::GameObject;
using engine::Vector3;

// Puts a player with a range sensor among crates and doors and checks what the interaction button
// offers and which markers show. SetUp builds the HUD, with one marker to begin with, and the
// player; each test then places its targets and calls Walk, which moves the player and runs the
// frames that sensing needs. Two distances are in play: the sensor's 10 units decide who gets a
// marker, while a much shorter reach decides what is offered. Results are read from the finder's
// Target, the HUD and the outlines of the crates.
struct FinderTest : LootFixture {
    void SetUp() override {
        LootFixture::SetUp();
        Raid();
        engine::BuildScope scope;
        GameObject* canvas = engine::ui::CreateUIObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        hud = canvas->AddComponent<SearchHud>();
        GameObject* button = engine::ui::CreateUIObject("InteractionButton", canvas->transform());
        button->AddComponent<engine::ui::Image>();
        hud->InteractionButton = button->AddComponent<engine::ui::Button>();
        // The position in this list matters: the button shows sprite 0 for a container and sprite
        // 2 for a door. Sprite 1 only keeps the door at its index.
        for (const char* name : {"container", "unused", "door"}) {
            sprites.push_back(std::make_unique<engine::ui::Sprite>());
            sprites.back()->SetIdentity("Sprite", name);
            hud->InteractionSprites.emplace_back(sprites.back().get());
        }
        hud->SearchPointPrefab = {"Marker", [](engine::Transform* parent) {
                                      GameObject* go = engine::ui::CreateUIObject("Marker", parent);
                                      auto* marker = go->AddComponent<SearchPoint>();
                                      marker->_Image = go->AddComponent<engine::ui::Image>();
                                      // Markers are made inactive, so ActiveMarkers counts one
                                      // only after it has been given a target.
                                      go->SetActive(false);
                                      return go;
                                  }};
        // The pool starts with this single marker; any further ones have to be made from the
        // prefab.
        hud->SearchPoints.emplace_back(engine::Instantiate(hud->SearchPointPrefab, canvas->transform())
                                           ->GetComponent<SearchPoint>());

        player = GameObject::Create("Player");
        GameObject* eye = GameObject::Create("Finder", player->transform());
        sensor = eye->AddComponent<engine::RangeSensor>();
        sensor->SetRange(10.0f);
        // With no wait between pulses, the two frames of Walk are enough for the sensor to notice
        // a change.
        sensor->SetPulseInterval(0.0f);
        // Layer and tag both have to fit: crates are tagged Trophy on Interactable, doors are
        // tagged Door on Obstacle. Dropping either layer here would hide that kind from the
        // finder.
        sensor->SetDetectsOnLayers(engine::LayerMask::GetMask({"Interactable", "Obstacle"}));
        sensor->SetTagFilter({"Trophy", "Door"});
        finder = player->AddComponent<SearchInteraction>();
        finder->rangeSensor = sensor;
    }
    Trophy_Box* Crate(Vector3 at, EnemyTier tier = EnemyTier::Regular) {
        engine::BuildScope scope;
        GameObject* go = GameObject::Create("Crate");
        go->SetTag("Trophy");
        go->SetLayer(engine::LayerMask::NameToLayer("Interactable"));
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>();
        auto* crate = go->AddComponent<Trophy_Box>();
        crate->Tier = tier;
        crate->_BoxOutlinable = go->AddComponent<engine::Outline>();
        // Starts switched off, so an enabled outline later means that the finder has selected this
        // crate.
        crate->_BoxOutlinable->SetEnabled(false);
        return crate;
    }
    // Two frames leave time for the sensor to pulse at the new place and for the finder and the
    // markers to follow, whichever of them updates first.
    void Walk(Vector3 to) {
        player->transform()->SetPosition(to);
        engine::Loop::Frame();
        engine::Loop::Frame();
    }
    int ActiveMarkers() const {
        int n = 0;
        // The condition groups as (m && active) ? 1 : 0, so an empty handle counts as 0 and is not
        // dereferenced.
        for (const auto& m : hud->SearchPoints) n += m && m->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    // Gives null when no marker follows the target.
    SearchPoint* MarkerOn(engine::Transform* target) const {
        for (const auto& m : hud->SearchPoints)
            if (m && m->Target.get() == target) return m.get();
        return nullptr;
    }
    const engine::ui::Sprite* ButtonSprite() const {
        return hud->InteractionButton->GetComponent<engine::ui::Image>()->sprite.get();
    }

    SearchHud* hud = nullptr;
    GameObject* player = nullptr;
    engine::RangeSensor* sensor = nullptr;
    SearchInteraction* finder = nullptr;
    // Owns the sprites the HUD points to. Each sits in its own allocation, so its address stays
    // valid when the vector grows.
    std::vector<std::unique_ptr<engine::ui::Sprite>> sprites;
};

TEST_F(FinderTest, TheNearestWithinReachIsOfferedAndTheOtherKeepsItsMarker) {
    Trophy_Box* near = Crate({1.0f, 0, 0});
    Trophy_Box* far = Crate({-1.3f, 0, 0}, EnemyTier::Boss);
    // From here the crates are about 6.1 units away, inside the sensor's 10 but beyond reach: both
    // are marked and nothing is offered.
    Walk({0, 0, 6});
    EXPECT_EQ(ActiveMarkers(), 2);
    EXPECT_FALSE(hud->IsInteractionShown());
    EXPECT_EQ(MarkerOn(far->transform())->_Image->color, SearchHud::MarkerColor(EnemyTier::Boss));
    EXPECT_EQ(MarkerOn(near->transform())->_Image->color, engine::Color::white());

    // Now the distances are 1.0 and 1.3. Both crates are within reach, so the offer is decided by
    // which one is nearer.
    Walk({0, 0, 0});
    EXPECT_EQ(finder->Target.get(), near->gameObject());
    EXPECT_TRUE(hud->IsInteractionShown());
    EXPECT_EQ(ButtonSprite(), sprites[0].get());
    EXPECT_TRUE(near->_BoxOutlinable->enabled());
    EXPECT_FALSE(far->_BoxOutlinable->enabled());

    // Closer to the other one: the offer moves, the first is no longer selected.
    Walk({-1.0f, 0, 0});
    // At x = -1 the far crate is 0.3 away and the near one 2.0.
    EXPECT_EQ(finder->Target.get(), far->gameObject());
    EXPECT_FALSE(near->_BoxOutlinable->enabled());
    EXPECT_TRUE(far->_BoxOutlinable->enabled());

    // 1.5 away is out of reach.
    Walk({-1.3f, 0, 1.5f});
    EXPECT_FALSE(hud->IsInteractionShown());
    EXPECT_FALSE(finder->Target);
    EXPECT_FALSE(far->_BoxOutlinable->enabled());
    // Losing the offer doesn't cost a marker: the crates are 1.5 and about 2.7 away, well inside
    // the sensor's range.
    EXPECT_EQ(ActiveMarkers(), 2);
}

TEST_F(FinderTest, TheButtonOpensWhatIsOfferedADoorToo) {
    Trophy_Box* crate = Crate({0.5f, 0, 0});
    int opened = 0;
    // Registered for this crate and counted only if this crate is passed on, so a total of 1 means
    // that one press opened it exactly once.
    Trophy::OpenScreenEvent().Add(crate, [&](Trophy* t) { opened += t == crate ? 1 : 0; });
    Walk({0, 0, 0});
    hud->InteractionButton->Press();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(crate->IsOpen());
    EXPECT_NEAR(crate->transform()->localEulerAngles().x, 0.0f, 0.01f);  // no lid here

    GameObject* go = GameObject::Create("Door");
    go->SetTag("Door");
    go->SetLayer(engine::LayerMask::NameToLayer("Obstacle"));
    go->transform()->SetPosition({10, 0, 0});
    auto* door = go->AddComponent<House_Door>();
    door->OpenCollider = go->AddComponent<engine::BoxCollider>();
    // The door is 1 unit away. The crate, at about 9.6, is still sensed but out of reach, so it
    // can't compete for the button.
    Walk({10, 0, 1});
    EXPECT_EQ(ButtonSprite(), sprites[2].get());
    EXPECT_EQ(finder->Target.get(), go);
    // A door without a house stays shut, logged.
    hud->InteractionButton->Press();
    EXPECT_TRUE(door->IsClosed());
    EXPECT_TRUE(engine::Log::Contains("belongs to no house"));
}

TEST_F(FinderTest, MarkersAreReusedAndMoreAreMadeWhenAllAreTaken) {
    std::vector<Trophy_Box*> crates;
    // Crates at x = 0, 2, 4 and 6 are between 4.1 and 5 units from the player at x = 3, so all
    // four are sensed while the pool holds one marker. Three more have to be made.
    for (int i = 0; i < 4; ++i) crates.push_back(Crate({float(i) * 2.0f, 0, 4}, EnemyTier::Elite));
    Walk({3, 0, 0});
    EXPECT_EQ(hud->SearchPoints.size(), 4u);
    EXPECT_EQ(ActiveMarkers(), 4);
    EXPECT_EQ(hud->SearchPoints.back()->_Image->color, SearchHud::MarkerColor(EnemyTier::Elite));
    // Leaving them frees the markers; coming back reuses them.
    Walk({3, 0, 40});
    // At z = 40 the crates are at least 36 units away. Their markers are switched off but stay in
    // the pool, which is why its size is still 4 after the return.
    EXPECT_EQ(ActiveMarkers(), 0);
    Walk({3, 0, 0});
    EXPECT_EQ(hud->SearchPoints.size(), 4u);
    EXPECT_EQ(ActiveMarkers(), 4);
    // A container that goes (a body's time is up) loses its marker.
    engine::Destroy(crates[1]->gameObject());
    engine::Loop::Frame();
    engine::Loop::Frame();
    EXPECT_EQ(ActiveMarkers(), 3);
}

}  // namespace
