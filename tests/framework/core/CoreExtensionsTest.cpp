/*
 * Checks the collection, vector, transform, rect, text and random helpers of CoreExtensions,
 * together with EnumUtils, RaycastGraphics and the Bezier functions. Scene tests build game
 * objects, call a helper and read the result back through the engine's own accessors, while the
 * rest work on plain values. Random helpers are called many times in a loop, because a single draw
 * could satisfy a bound by luck. Fruit, Marker and Box are small stand-alone types that give the
 * templated helpers something to work on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/core/Bezier.hpp"
#include "framework/core/CoreExtensions.hpp"
#include "framework/core/EnumUtils.hpp"
#include "framework/core/RaycastGraphics.hpp"

using namespace Corvane;
using engine::Vector3;

enum class Fruit { Apple, Pear, Plum };
// The specialization has to be declared before the first use of EnumValues<Fruit>. Its list ties
// enumerators to their texts, and its order is the order that GetEnumArray is expected to return
// below.
template <>
struct Corvane::EnumValues<Fruit> {
    static constexpr std::array<std::pair<Fruit, std::string_view>, 3> list{
        {{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}, {Fruit::Plum, "Plum"}}};
};

namespace {

class CoreExtensionsTest : public EngineTest {};

// An empty component is enough here, since only its presence and its type name matter: the name
// "Marker" turns up in the expected error text.
class Marker : public engine::Component {};

// GetRandomPosition takes this type as its box, reading it through center() and size(). The size
// is the full extent and not the half extent, so a size of 2 reaches 1 to either side of the
// centre.
struct Box {
    Vector3 c, s;
    Vector3 center() const { return c; }
    Vector3 size() const { return s; }
};

// The parent is both moved and turned, so a reset that mixed up local and world space would give a
// visibly different result.
TEST_F(CoreExtensionsTest, ResetsTransformsLocallyAndGlobally) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    parent->transform()->SetPosition({1, 2, 3});
    parent->transform()->SetEulerAngles({0, 90, 0});
    engine::GameObject* child = engine::GameObject::Create("child", parent->transform());
    child->transform()->SetLocalPosition({4, 5, 6});
    child->transform()->SetLocalScale({2, 2, 2});

    // A local position of zero puts the child exactly on its parent, hence the world position (1,
    // 2, 3).
    CoreExtensions::ResetLocal(child->transform());
    EXPECT_EQ(child->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(child->transform()->localScale(), Vector3(1));

    // The offset is set again because the local reset has just cleared it. The world reset must
    // now cancel the parent's position and its 90 degree turn, which leaves rounding errors, so
    // the checks use tolerances.
    child->transform()->SetLocalPosition({4, 5, 6});
    CoreExtensions::ResetGlobal(child->transform());
    EXPECT_LT(glm::length(child->transform()->position()), 1e-5f);
    EXPECT_LT(engine::math::Angle(child->transform()->rotation(), engine::math::Identity()), 0.01f);

    CoreExtensions::SetPositionY(parent->transform(), 9);
    EXPECT_EQ(parent->transform()->position(), Vector3(1, 9, 3));
    // The first lookup leaves the child in `found`. The null after the failed lookup therefore
    // shows that a failure overwrites the output instead of leaving the old pointer in it.
    engine::Transform* found = nullptr;
    EXPECT_TRUE(CoreExtensions::TryGetChild(parent->transform(), 0, found));
    EXPECT_EQ(found, child->transform());
    EXPECT_FALSE(CoreExtensions::TryGetChild(parent->transform(), 1, found));
    EXPECT_EQ(found, nullptr);
}

// Distances are measured on the xz plane, as the height is copied from the centre.
TEST_F(CoreExtensionsTest, RandomPointsAroundAnObjectKeepTheirHeightAndRange) {
    Vector3 centre(3, 7, -2);
    for (int i = 0; i < 200; ++i) {
        Vector3 p = CoreExtensions::GetRandomPositionAroundObject(centre, 4.0f);
        EXPECT_FLOAT_EQ(p.y, 7.0f);
        // With one radius the point lies on the circle itself, not somewhere within it.
        EXPECT_NEAR(glm::length(CoreExtensions::xz(p - centre)), 4.0f, 1e-4f);
        // With two radii the point may lie anywhere in the ring between them. The small margins
        // allow for float rounding in the square root.
        Vector3 q = CoreExtensions::GetRandomPositionAroundObject(centre, 1.0f, 2.0f);
        float d = glm::length(CoreExtensions::xz(q - centre));
        EXPECT_GE(d, 1.0f - 1e-5f);
        EXPECT_LE(d, 2.0f + 1e-5f);
    }
}

TEST_F(CoreExtensionsTest, RandomPointsInABoxStayInside) {
    // Size (2, 4, 6) around (10, 0, 0) allows x from 9 to 11, y from -2 to 2 and z from -3 to 3.
    Box box{{10, 0, 0}, {2, 4, 6}};
    for (int i = 0; i < 200; ++i) {
        Vector3 p = CoreExtensions::GetRandomPosition(box);
        EXPECT_LE(std::abs(p.x - 10), 1.0f);
        EXPECT_LE(std::abs(p.y), 2.0f);
        EXPECT_LE(std::abs(p.z), 3.0f);
    }
    // Turned a quarter about y and moved: the box's x span becomes z.
    Vector3 p = CoreExtensions::GetRandomPosition(Box{{0, 0, 0}, {0, 0, 0}}, engine::math::Euler(0, 90, 0), {0, 5, 0});
    // A box of size zero has a single possible point, the origin. Turning it changes nothing and
    // the offset moves it to (0, 5, 0), so the result is known in spite of the random draw.
    EXPECT_NEAR(glm::length(p - Vector3(0, 5, 0)), 0.0f, 1e-5f);
}

// The same `v` is used throughout, so a helper that changed its argument would spoil the
// expectations after it.
TEST_F(CoreExtensionsTest, VectorHelpersReturnChangedCopies) {
    Vector3 v(1, 2, 3);
    EXPECT_EQ(CoreExtensions::AddToY(v, 1), Vector3(1, 3, 3));
    EXPECT_EQ(CoreExtensions::AddFloat(v, 1), Vector3(2, 3, 4));
    EXPECT_EQ(CoreExtensions::SetZ(v, 0), Vector3(1, 2, 0));
    EXPECT_EQ(CoreExtensions::MultX(v, 3), Vector3(3, 2, 3));
    EXPECT_EQ(CoreExtensions::Divide(v, Vector3(1, 2, 3)), Vector3(1));
    // The second component of a 2D vector becomes z and the height becomes 0; xz() goes the other
    // way and drops y.
    EXPECT_EQ(CoreExtensions::ToWorldPosition({4, 5}), Vector3(4, 0, 5));
    EXPECT_EQ(CoreExtensions::xz(v), engine::Vector2(1, 3));
    EXPECT_EQ(CoreExtensions::SetAlpha(engine::Color::red(), 0.25f), engine::Color(1, 0, 0, 0.25f));
}

TEST_F(CoreExtensionsTest, CacheComponentReportsAMissingComponent) {
    engine::GameObject* go = engine::GameObject::Create("Crate");
    // The pointer starts out on another object's component, so the null expected below proves that
    // a failed CacheComponent clears it.
    Marker* marker = CoreExtensions::GetOrSetComponent<Marker>(engine::GameObject::Create("other"));
    EXPECT_FALSE(CoreExtensions::CacheComponent(go, marker));
    EXPECT_EQ(marker, nullptr);
    EXPECT_TRUE(engine::Log::Contains("Crate doesn't have Marker script added to it", engine::LogLevel::Error));

    // The first call adds the component and the second must find that one rather than add another.
    Marker* added = CoreExtensions::GetOrSetComponent<Marker>(go);
    EXPECT_EQ(CoreExtensions::GetOrSetComponent<Marker>(go), added);
    EXPECT_TRUE(CoreExtensions::CacheComponent(go, marker));
    EXPECT_EQ(marker, added);
}

TEST_F(CoreExtensionsTest, RectHelpersKeepAnchors) {
    engine::GameObject* root = engine::ui::CreateUIObject("root");
    engine::ui::RectOf(root)->SetSizeDelta({400, 300});
    engine::GameObject* go = engine::ui::CreateUIObject("bar", root->transform());
    auto* image = go->AddComponent<engine::ui::Image>();
    engine::ui::RectOf(go)->SetAnchors({0, 0}, {0.5f, 1});  // stretched: width is not the size delta
    // The anchors span half of the 400 wide root, which is 200, so a width of 120 needs a size
    // delta of -80. Writing 120 straight into the size delta would give a width of 320.
    CoreExtensions::SetWidth(image, 120);
    EXPECT_FLOAT_EQ(CoreExtensions::GetWidth(image), 120);
    EXPECT_EQ(engine::ui::RectOf(go)->anchorMax(), engine::Vector2(0.5f, 1));
    CoreExtensions::SetAnchoredPositionX(image, 7);
    EXPECT_FLOAT_EQ(CoreExtensions::GetAnchoredPositionX(image), 7);
    CoreExtensions::SetAlpha(image, 0.5f);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
}

TEST_F(CoreExtensionsTest, RaycastGraphicsDrawsNothing) {
    engine::GameObject* go = engine::ui::CreateUIObject("blocker");
    auto* blocker = go->AddComponent<RaycastGraphics>();
    engine::ui::UIMesh mesh;
    // The mesh is given a quad first, so that an empty result shows PopulateMesh clears it and
    // does not merely add nothing.
    mesh.AddQuad({0, 0}, {1, 1}, {0, 0}, {1, 1}, engine::Color::white());
    blocker->PopulateMesh(mesh);
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_TRUE(blocker->raycastTarget);
}

TEST_F(CoreExtensionsTest, CollectionBounds) {
    std::vector<int> items{5, 3, 9};
    struct Row {
        int index;
        bool inRange;
    };
    for (Row r : {Row{-1, false}, Row{0, true}, Row{2, true}, Row{3, false}})
        EXPECT_EQ(CoreExtensions::IsInRange(items, r.index), r.inRange) << r.index;
    std::vector<float> none;
    EXPECT_EQ(CoreExtensions::Sum(none, [](float f) { return f; }), 0.0f);
    // The sum takes the type that the callback returns: 2.5 + 1.5 + 4.5 = 8.5. Adding up in the
    // element type int would lose the halves.
    EXPECT_EQ(CoreExtensions::Sum(items, [](int i) { return i * 0.5f; }), 8.5f);
    // The cast gives the null pointer a type from which the template can deduce its collection.
    EXPECT_TRUE(CoreExtensions::IsNullOrEmpty(static_cast<std::vector<int>*>(nullptr)));
    EXPECT_TRUE(CoreExtensions::IsNullOrEmpty(none));
    EXPECT_FALSE(CoreExtensions::IsNullOrEmpty(&items));
    EXPECT_TRUE(CoreExtensions::IsLast(items, 2));
    // For an empty list size minus one is -1, so a bare comparison would call index -1 the last
    // one.
    EXPECT_FALSE(CoreExtensions::IsLast(none, -1));
    // A count running past the end is cut to what is left, here two elements, and a start past the
    // end gives an empty result.
    EXPECT_EQ(CoreExtensions::SubArray(items, 1, 10), (std::vector<int>{3, 9}));
    EXPECT_EQ(CoreExtensions::SubArray(items, 5, 1), (std::vector<int>{}));
    EXPECT_EQ(CoreExtensions::DropLast(none), (std::vector<float>{}));
}

TEST_F(CoreExtensionsTest, CollectionQueriesAndOrders) {
    // The value 3 occurs twice, so that first match and all matches can be told apart. The checks
    // below depend on their order, because Remove and the sorts change this list in place.
    std::vector<int> items{5, 3, 9, 3};
    EXPECT_EQ(CoreExtensions::IndexOf(items, 3), 1);
    EXPECT_EQ(CoreExtensions::IndexOf(items, 4), -1);
    EXPECT_TRUE(CoreExtensions::Has(items, 9));
    EXPECT_EQ(*CoreExtensions::Find(items, [](int i) { return i > 5; }), 9);
    EXPECT_EQ(CoreExtensions::Find(items, [](int i) { return i > 50; }), nullptr);
    EXPECT_EQ(CoreExtensions::Filter(items, [](int i) { return i == 3; }), (std::vector<int>{3, 3}));
    EXPECT_EQ(CoreExtensions::Convert(items, [](int i) { return std::to_string(i); }).back(), "3");
    EXPECT_EQ(CoreExtensions::Display(items), "5, 3, 9, 3");
    // Only the first 3 goes; the one at the end stays.
    EXPECT_TRUE(CoreExtensions::Remove(items, 3));
    EXPECT_EQ(items, (std::vector<int>{5, 9, 3}));
    CoreExtensions::SortRevese(items);
    EXPECT_EQ(items, (std::vector<int>{9, 5, 3}));
    CoreExtensions::Sort(items);
    EXPECT_EQ(CoreExtensions::Last(items), 9);
    std::array<int, 3> same{3, 5, 9};
    // Equality is by content across container types, and holds only because the list was sorted
    // ascending just before.
    EXPECT_TRUE(CoreExtensions::ArraysEqual(items, same));
    EXPECT_FALSE(CoreExtensions::ArraysEqual(items, std::vector<int>{3, 5}));
    const std::vector<int>* missing = nullptr;
    // Two null pointers count as equal, while a null and a real sequence do not.
    EXPECT_TRUE(CoreExtensions::SafeSequenceEqual(missing, missing));
    EXPECT_FALSE(CoreExtensions::SafeSequenceEqual(missing, &same));
    EXPECT_TRUE(CoreExtensions::SafeSequenceEqual(&items, &same));
}

TEST_F(CoreExtensionsTest, RandomPicksAreUniqueAndShufflesArePermutations) {
    std::vector<int> items(20);
    // Each value equals its own index, so a picked value can also be checked as an index further
    // down.
    for (int i = 0; i < 20; ++i) items[size_t(i)] = i;
    for (int round = 0; round < 20; ++round) {
        auto ids = CoreExtensions::GetUniqueRandomObjectIDs(items, 8);
        EXPECT_EQ(ids.size(), 8u);
        // A set drops duplicates, so a size of 8 means that all eight picks differ.
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 8u);
    }
    // Asking for more than the list holds gives each element once instead of repeating or looping
    // for ever.
    EXPECT_EQ(CoreExtensions::GetUniqueRandomObjects(items, 50).size(), 20u);
    auto shuffled = items;
    CoreExtensions::Shuffle(shuffled);
    // A fair shuffle can return the original order, but with 20 elements the chance is one in 20
    // factorial.
    EXPECT_NE(shuffled, items);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), items.begin()));
    EXPECT_EQ(CoreExtensions::GetByIndexOrRandom(items, 4), 4);
    // Index 99 is out of range, so a random element is returned instead.
    EXPECT_TRUE(CoreExtensions::IsInRange(items, CoreExtensions::GetByIndexOrRandom(items, 99)));
    int* odd = CoreExtensions::FindRandomOrder(items, [](int i) { return i % 2 == 1; });
    // This must stop the test on null, as the next line dereferences the pointer.
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(*odd % 2, 1);
    EXPECT_EQ(CoreExtensions::FindRandomOrder(items, [](int i) { return i > 100; }), nullptr);
}

TEST_F(CoreExtensionsTest, TextsAndEnumerations) {
    EXPECT_EQ(CoreExtensions::AddSpaces("MainMenuPage"), "Main Menu Page");
    EXPECT_EQ(CoreExtensions::AddSpaces("Already Spaced"), "Already Spaced");
    EXPECT_EQ(CoreExtensions::FindStringInsideBrackets("Enemy (Elite) x2"), "Elite");
    EXPECT_EQ(CoreExtensions::FindStringInsideBrackets("no brackets"), "");
    EXPECT_EQ(CoreExtensions::FindStringInsideBrackets("open ( only"), "");
    EXPECT_EQ(CoreExtensions::ToEnum("Pear", false, Fruit::Apple), Fruit::Pear);
    // Without the ignore-case flag "plum" matches no entry, and the given default comes back.
    EXPECT_EQ(CoreExtensions::ToEnum("plum", false, Fruit::Apple), Fruit::Apple);
    EXPECT_EQ(CoreExtensions::ToEnum("plum", true, Fruit::Apple), Fruit::Plum);
    EXPECT_EQ(EnumUtils::GetEnumArray<Fruit>(), (std::vector<Fruit>{Fruit::Apple, Fruit::Pear, Fruit::Plum}));
    std::set<float> signs;
    // Fifty draws make it practically certain that both signs appear.
    for (int i = 0; i < 50; ++i) signs.insert(CoreExtensions::SetRandomSign(2.0f));
    EXPECT_EQ(signs, (std::set<float>{-2.0f, 2.0f}));
}

TEST_F(CoreExtensionsTest, BezierCurvesClampAndMeasure) {
    Vector3 p0(0, 0, 0), p1(1, 2, 0), p2(2, 0, 0), p3(3, 3, 3);
    EXPECT_EQ(Bezier::EvaluateQuadratic(p0, p1, p2, 1.5f), p2);
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25, which gives x = 0.5 + 0.5 = 1 and y = 1.
    EXPECT_EQ(Bezier::EvaluateQuadratic(p0, p1, p2, 0.5f), Vector3(1, 1, 0));
    EXPECT_EQ(Bezier::EvaluateCubic(p0, p1, p2, p3, -1.0f), p0);
    EXPECT_EQ(Bezier::AproximateLength(p1, p1, p1, p1), 0.0f);
    // A straight line: polygon and chord agree.
    EXPECT_FLOAT_EQ(Bezier::AproximateLength({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}), 3.0f);
    std::vector<Vector3> points{p0, {0, 4, 0}, {3, 4, 0}, {3, 0, 0}, {9, 9, 9}};
    // The estimate is the mean of the control polygon, 4 + 3 + 4, and the chord, 3, so 7. The
    // fifth point is ignored.
    EXPECT_FLOAT_EQ(Bezier::AproximateLength(points), (4 + 3 + 4 + 3) * 0.5f);
    // Three points are too few, which gives a length of 0 and a logged error.
    EXPECT_EQ(Bezier::AproximateLength(std::span(points).first(3)), 0.0f);
    EXPECT_TRUE(engine::Log::Contains("[Bezier]: a cubic curve needs four points", engine::LogLevel::Error));
}

}  // namespace
