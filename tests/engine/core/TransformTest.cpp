#include <cmath>

#include "EngineTest.hpp"

using namespace engine;

namespace {

using TransformTest = EngineTest;

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TransformTest, EulerYawTurnsForwardToRightAndPitchLooksDown) {
    ExpectNear(math::Euler(0, 90, 0) * Vector3(0, 0, 1), Vector3(1, 0, 0));
    ExpectNear(math::Euler(90, 0, 0) * Vector3(0, 0, 1), Vector3(0, -1, 0));
    ExpectNear(math::Euler(0, 0, 90) * Vector3(1, 0, 0), Vector3(0, 1, 0));
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {89, 10, 0}, {0, 0, 180}};
    for (const Vector3& e : cases) {
        Quaternion q = math::Euler(e);
        Quaternion back = math::Euler(math::EulerAngles(q));
        EXPECT_LT(math::Angle(q, back), 0.05f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST_F(TransformTest, WorldValuesFollowTheParent) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    child->transform()->SetLocalPosition({0, 0, 1});
    ExpectNear(child->transform()->position(), {12, 0, 0});
    ExpectNear(child->transform()->forward(), {1, 0, 0});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
    ExpectNear(parent->transform()->InverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseWhenAsked) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->transform()->SetPosition({5, 0, 0});
    b->transform()->SetPosition({1, 2, 3});
    b->transform()->SetParent(a->transform(), true);
    ExpectNear(b->transform()->position(), {1, 2, 3});
    ExpectNear(b->transform()->localPosition(), {-4, 2, 3});
    b->transform()->SetParent(nullptr, false);
    ExpectNear(b->transform()->position(), {-4, 2, 3});
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 2);
}

TEST_F(TransformTest, SiblingOrderAndPathLookup) {
    GameObject* root = GameObject::Create("root");
    GameObject* x = GameObject::Create("x", root->transform());
    GameObject* y = GameObject::Create("y", root->transform());
    GameObject::Create("z", y->transform());
    EXPECT_EQ(y->transform()->GetSiblingIndex(), 1);
    y->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), y->transform());
    EXPECT_EQ(x->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(root->transform()->Find("y/z")->gameObject()->name(), "z");
    EXPECT_EQ(root->transform()->Find("y/missing"), nullptr);
}

TEST_F(TransformTest, ParentCannotBecomeItsOwnDescendant) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(b->transform()->parent(), a->transform());
}

TEST_F(TransformTest, LookRotationFacesTheTarget) {
    GameObject* a = GameObject::Create("a");
    a->transform()->LookAt(Vector3(-3, 0, 0));
    ExpectNear(a->transform()->forward(), {-1, 0, 0});
    ExpectNear(a->transform()->up(), {0, 1, 0});
    EXPECT_EQ(math::LookRotation(Vector3(0)), math::Identity());
}

}  // namespace
