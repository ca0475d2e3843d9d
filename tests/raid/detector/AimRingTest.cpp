// The dashed aim ring: its radius rule, the dashes and gaps of its mesh, and how it follows.
#include <numbers>

#include <gtest/gtest.h>

#include "EngineTest.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/MeshFilter.hpp"
#include "raid/characters/AimRingBehavior.hpp"
#include "raid/characters/AimRingData.hpp"

using engine::Vector3;

// The mesh tests set the ring's public fields first and call SetRadius last, because the mesh they
// then read is built from the values that call finds. Keep that order when adding a case.
class AimRingTest : public EngineTest {
protected:
    // A ring under the character, with 36 steps (10 degrees each) and a band 0.25 wide.
    void SetUp() override {
        EngineTest::SetUp();
        character = engine::GameObject::Create("[CHARACTER]")->transform();
        // The ring starts as a child of the character, so that Init has a parent to detach it
        // from. The filter will hold the generated mesh, and the renderer is what Hide and Show
        // switch.
        engine::GameObject* go = engine::GameObject::Create("Aim Ring", character);
        go->AddComponent<engine::MeshFilter>();
        go->AddComponent<engine::MeshRenderer>();
        ring = go->AddComponent<AimRingBehavior>();
        ring->detalisation = 36;
        ring->width = 0.25f;
        ring->Init(character);
    }
    // An arc length of `degrees` on a circle of `radius`.
    static float Arc(float degrees, float radius) { return float(degrees * std::numbers::pi / 180.0 * radius); }
    // A quad is two triangles, so six indices. With no triangles this gives 0, which the empty
    // ring test relies on.
    size_t Quads() const { return ring->GeneratedMesh()->triangles().size() / 6; }

    engine::Transform* character = nullptr;
    AimRingBehavior* ring = nullptr;
};

// Values between 0 and 1 are raised to 1 without a word, while 0 is raised and also logged as an
// error. The log is checked for absence before the zero is passed in, since a message stays
// findable once it is written.
TEST_F(AimRingTest, TheRadiusIsAtLeastOneAndZeroIsLogged) {
    ring->SetRadius(0.5f);
    EXPECT_FLOAT_EQ(ring->Radius(), 1.0f);
    EXPECT_FALSE(engine::Log::Contains("Aiming radius can't be 0!"));
    ring->SetRadius(0.0f);
    EXPECT_FLOAT_EQ(ring->Radius(), 1.0f);
    EXPECT_TRUE(engine::Log::Contains("Aiming radius can't be 0!", engine::LogLevel::Error));
    ring->SetRadius(6.0f);
    EXPECT_FLOAT_EQ(ring->Radius(), 6.0f);
}

// Arc lengths are turned into whole steps by cutting off the remainder, with one step as the least
// for a dash and for a gap. At 10 degrees a step, 38 degrees gives 3 steps and 15 gives 1, so a
// pattern is 4 steps; 36 / 4 = 9 patterns of 3 quads make 27. The odd degrees keep the division
// away from a step's edge, where float error could tip the count.
TEST_F(AimRingTest, DashesAndGapsAreWholeSteps) {
    struct Case {
        float radius;
        float stripeDegrees, gapDegrees;
        size_t quads;
    };
    for (const Case& c : std::vector<Case>{
             {1, 35, 25, 22},   // 3 on, 2 off: seven whole patterns and one dash step before the turn ends
             {2, 38, 15, 27},   // 3 on, 1 off
             {1, 2, 2, 18},     // a dash shorter than a step still draws one step
             {4, 365, 15, 36},  // a dash longer than the circle ends at the full turn
         }) {
        SCOPED_TRACE(c.stripeDegrees);
        // Lengths are measured along the circle, so they are scaled by the case's own radius; the
        // same length in units would cover fewer degrees on a larger ring.
        ring->stripeLength = Arc(c.stripeDegrees, c.radius);
        ring->gapLength = Arc(c.gapDegrees, c.radius);
        ring->SetRadius(c.radius);
        EXPECT_EQ(Quads(), c.quads);
        // Four vertices for each quad means that neighbouring quads in a dash share none.
        EXPECT_EQ(ring->GeneratedMesh()->vertices().size(), c.quads * 4);
        EXPECT_EQ(ring->GeneratedMesh()->name, "Generated Mesh");
    }
}

TEST_F(AimRingTest, TheBandLiesFlatBetweenTheRadiusAndItsWidth) {
    ring->stripeLength = Arc(35, 3);
    ring->gapLength = Arc(25, 3);
    ring->SetRadius(3);
    const engine::Mesh* mesh = ring->GeneratedMesh();
    for (size_t i = 0; i < mesh->vertices().size(); ++i) {
        const Vector3 v = mesh->vertices()[i];
        EXPECT_EQ(v.y, 0.0f);
        // Vertices alternate between the inner and the outer edge: even ones lie at the radius, 3,
        // and odd ones at radius plus width, 3 + 0.25.
        EXPECT_NEAR(glm::length(v), i % 2 == 0 ? 3.0f : 3.25f, 1e-4f);
        EXPECT_GT(mesh->normals()[i].y, 0.99f) << "faces up";
    }
    // The first dash starts at angle 0.
    EXPECT_NEAR(mesh->vertices()[0].x, 3.0f, 1e-5f);
    EXPECT_NEAR(mesh->vertices()[0].z, 0.0f, 1e-5f);
    EXPECT_EQ(ring->GetComponent<engine::MeshFilter>()->mesh.get(), mesh);
}

// Once detached, the ring no longer inherits the character's movement, so UpdatePosition has to
// carry it along. Thirty frames of 1/60 s at 60 degrees a second turn it by 30 degrees.
TEST_F(AimRingTest, ItFollowsInWorldSpaceAndTurns) {
    EXPECT_EQ(ring->transform()->parent(), nullptr) << "detached by Init";
    ring->rotationSpeed = 60;
    character->SetPosition({4, 0, -2});
    for (int i = 0; i < 30; ++i) {
        engine::Loop::Frame();
        ring->UpdatePosition();
    }
    EXPECT_EQ(ring->transform()->position(), Vector3(4, 0, -2));
    EXPECT_NEAR(ring->transform()->eulerAngles().y, 30.0f, 1e-2f);

    ring->Hide();
    EXPECT_FALSE(ring->GetComponent<engine::MeshRenderer>()->enabled());
    ring->Show();
    EXPECT_TRUE(ring->GetComponent<engine::MeshRenderer>()->enabled());
    // The Ref turns false when its object is destroyed, so the result can be checked without
    // touching the dead ring.
    engine::Ref<engine::GameObject> object = ring->gameObject();
    ring->OnPlayerDestroyed();
    engine::Loop::Frame();
    EXPECT_FALSE(object);
}

// A step count of zero or less has no step angle to advance by. Both values give a mesh without
// triangles and log one message for each SetRadius call, hence the count of 2.
TEST_F(AimRingTest, NoStepsGiveAnEmptyRingNotAHang) {
    ring->detalisation = 0;
    ring->SetRadius(3);
    EXPECT_EQ(Quads(), 0u);
    ring->detalisation = -4;
    ring->SetRadius(3);
    EXPECT_EQ(Quads(), 0u);
    EXPECT_EQ(engine::Log::Count("detalisation"), 2);
}

TEST_F(AimRingTest, DataThatCannotDrawARingIsRefused) {
    // The database is shared by the whole program, so it is emptied before loading and again at
    // the end, to keep these assets out of other tests.
    engine::AssetDatabase::Clear();
    engine::AssetDatabase::RegisterType<AimRingData>("AimRingData");
    engine::AssetDatabase::LoadText(R"({"assets": [
        {"type": "AimRingData", "name": "NoSteps", "detalisation": 0, "width": 0.3},
        {"type": "AimRingData", "name": "Negative", "detalisation": -2, "width": 0},
        {"type": "AimRingData", "name": "Fine", "detalisation": 90, "width": 0.2, "stripeLength": 1}]})",
                                    "rings.json");
    engine::AssetDatabase::FinishLoading();
    // Refused fields are compared with a fresh object, so the test holds even if the default
    // values change. Refusal is per field: NoSteps loses its step count but keeps its width of
    // 0.3.
    const AimRingData defaults;
    auto* noSteps = engine::AssetDatabase::Get<AimRingData>("NoSteps");
    EXPECT_EQ(noSteps->detalisation, defaults.detalisation);
    EXPECT_FLOAT_EQ(noSteps->width, 0.3f);
    auto* negative = engine::AssetDatabase::Get<AimRingData>("Negative");
    EXPECT_EQ(negative->detalisation, defaults.detalisation);
    EXPECT_FLOAT_EQ(negative->width, defaults.width);
    EXPECT_EQ(engine::Log::Count("detalisation: must be at least 1"), 2);
    EXPECT_EQ(engine::Log::Count("width: must be positive"), 1);
    auto* fine = engine::AssetDatabase::Get<AimRingData>("Fine");
    fine->ApplyTo(*ring);
    EXPECT_EQ(ring->detalisation, 90);
    EXPECT_FLOAT_EQ(ring->stripeLength, 1.0f);
    engine::AssetDatabase::Clear();
}
