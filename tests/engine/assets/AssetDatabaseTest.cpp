/*
 * Loads small JSON files from a temporary folder into the asset database and checks typed fields,
 * references between files, curves and the handling of bad input. A test writes its files, calls
 * LoadDirectory and then fetches assets by name; the return value counts the loaded assets. Faults
 * in the input are expected as log lines that name the place, while the fields concerned keep
 * their defaults. The database is shared static state, so the fixture empties it around each test.
 */
#include <fstream>

#include "EngineTest.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/assets/DataLibrary.hpp"

using namespace engine;

namespace {

enum class Kind { Small = 0, Large = 1 };

// Has a field for each kind of value the reader is tested with. Several defaults differ from zero,
// so a field left alone after a failed read can be told from one that was zeroed.
struct Thing : DataObject {
    int cost = 5;
    float weight = 1.5f;
    bool heavy = false;
    Kind kind = Kind::Small;
    Color tint = Color::white();
    std::vector<int> steps;
    AnimationCurve curve;
    AssetRef<Thing> partner;
    void Read(AssetReader& r) override {
        DataObject::Read(r);
        r.Field("cost", cost);
        r.Field("weight", weight);
        r.Field("heavy", heavy);
        // Accepts a name or a number: the tests use "Large" and a plain 1 for the same value.
        r.Enum("kind", kind, {{"Small", Kind::Small}, {"Large", Kind::Large}});
        r.Field("tint", tint);
        r.Field("steps", steps);
        r.Field("curve", curve);
        r.Ref("partner", partner);
    }
};

struct AssetDatabaseTest : EngineTest {
    // The type has to be registered before loading, since an asset of an unknown type is logged
    // and left out.
    void SetUp() override {
        EngineTest::SetUp();
        AssetDatabase::Clear();
        AssetDatabase::RegisterType<Thing>("Thing");
    }
    void TearDown() override {
        AssetDatabase::Clear();
        EngineTest::TearDown();
    }
    void Write(const std::string& rel, const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the loader looks for it.
        std::ofstream(TempDir() + "/" + rel) << text;
    }
};

// The axe in a.json names a bow that is defined in b.json, so references can be resolved only
// after all files have been read.
TEST_F(AssetDatabaseTest, LoadsTypedAssetsAndResolvesReferencesAcrossFiles) {
    Write("a.json", R"({"assets": [
        {"type": "Thing", "name": "axe", "title": "斧头", "cost": 12, "kind": "Large", "partner": "bow",
         "tint": "#FF000080", "steps": [1, 2, 3]},
        {"type": "Thing", "name": "cap", "kind": 1}
    ]})");
    Write("b.json", R"({"type": "Thing", "name": "bow", "heavy": true, "weight": 2})");
    Write("lib.json", R"({"type": "DataLibrary", "name": "Main", "objects": ["bow", "axe", "cap"]})");
    // Two assets from a.json and one from each of the other files.
    EXPECT_EQ(AssetDatabase::LoadDirectory(TempDir()), 4);
    Thing* axe = AssetDatabase::Get<Thing>("axe");
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(axe->title(), "斧头");
    EXPECT_EQ(axe->cost, 12);
    EXPECT_EQ(axe->kind, Kind::Large);
    // The last two digits of the color are its alpha: hexadecimal 80 is 128, out of 255.
    EXPECT_NEAR(axe->tint.a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(axe->steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(axe->partner.get(), AssetDatabase::Get<Thing>("bow"));
    EXPECT_EQ(AssetDatabase::Get<Thing>("cap")->title(), "cap");  // title defaults to the name

    auto* lib = AssetDatabase::Get<DataLibrary>("Main");
    ASSERT_NE(lib, nullptr);
    EXPECT_TRUE(lib->IsInitialized());
    EXPECT_EQ(lib->GetByTitle("斧头"), axe);
    auto all = lib->GetAllOfType<Thing>();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->name(), "bow");  // library order, not load order
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(AssetDatabaseTest, MalformedInputIsLoggedWithFileAndFieldAndNeverFatal) {
    Write("broken.json", R"({"type": "Thing", "name": )");
    Write("bad.json", R"([
        {"type": "Thing", "name": "t", "cost": "twelve", "weight": [1], "kind": "Huge", "partner": "nobody",
         "steps": [1, "x", 3], "tint": "#12"},
        {"type": "Gadget", "name": "g"},
        {"name": "untyped"},
        42
    ])");
    // Only t counts. Its bad fields do not cost it its place, while the broken file, the unknown
    // type, the missing type and the bare number yield no asset.
    EXPECT_EQ(AssetDatabase::LoadDirectory(TempDir()), 1);
    Thing* t = AssetDatabase::Get<Thing>("t");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->cost, 5);
    EXPECT_FLOAT_EQ(t->weight, 1.5f);
    EXPECT_EQ(t->kind, Kind::Small);
    // A bad element is dropped and the rest of the list kept, so "x" leaves 1 and 3.
    EXPECT_EQ(t->steps, (std::vector<int>{1, 3}));
    EXPECT_EQ(t->partner.get(), nullptr);
    // An unresolved reference is null but still remembers the name it was looking for.
    EXPECT_EQ(t->partner.name(), "nobody");
    for (const char* fragment : {"broken.json: not valid JSON", "t.cost: expected an integer", "t.weight",
                                 "t.kind: unknown value \"Huge\"", "t.partner: no asset named \"nobody\"",
                                 "t.steps[1]", "t.tint", "unknown asset type \"Gadget\"", "without a \"type\"",
                                 "bad.json[3]: expected an asset object"})
        EXPECT_TRUE(Log::Contains(fragment, LogLevel::Error)) << fragment;
}

TEST_F(AssetDatabaseTest, MissingLookupsReturnNullWithALogLine) {
    EXPECT_EQ(AssetDatabase::Get<Thing>("ghost"), nullptr);
    EXPECT_TRUE(Log::Contains("\"ghost\" was not found", LogLevel::Error));
    EXPECT_EQ(AssetDatabase::LoadDirectory(TempDir() + "/nope"), 0);
    EXPECT_TRUE(Log::Contains("does not exist", LogLevel::Error));
}

TEST_F(AssetDatabaseTest, ReadsCurvesWithOrWithoutTangents) {
    Write("c.json", R"([
        {"type": "Thing", "name": "given", "curve": [[0, 0, 0, 3], [1, 1, 0, 0]]},
        {"type": "Thing", "name": "straight", "curve": {"keys": [[0, 0], [1, 2], [3, 2]]}},
        {"type": "Thing", "name": "broken", "curve": [[0, 0], [1]]}
    ])");
    EXPECT_EQ(AssetDatabase::LoadDirectory(TempDir()), 3);
    // Four numbers are time, value, incoming and outgoing slope. Halfway, a cubic Hermite segment
    // gives 0.5 * 1 from the values plus 0.125 * 3 from the first slope, which is 0.875.
    EXPECT_NEAR(AssetDatabase::Get<Thing>("given")->curve.Evaluate(0.5f), 0.875f, 1e-6f);
    const AnimationCurve& straight = AssetDatabase::Get<Thing>("straight")->curve;
    EXPECT_FLOAT_EQ(straight.Evaluate(0.5f), 1.0f);  // keys without tangents draw straight segments
    EXPECT_FLOAT_EQ(straight.Evaluate(2.0f), 2.0f);
    // One bad key empties the whole curve, unlike a list of numbers, yet the asset itself still
    // loads.
    EXPECT_EQ(AssetDatabase::Get<Thing>("broken")->curve.length(), 0);
    EXPECT_TRUE(Log::Contains("broken.curve[1]: expected a key", LogLevel::Error));
}

}  // namespace
