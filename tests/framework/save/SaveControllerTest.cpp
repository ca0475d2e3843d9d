// The save container: restoring save objects, what is written when, and the writer.
#include <ctime>
#include <filesystem>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SaveTestSupport.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/core/Engine.hpp"
#include "framework/save/SaveInitModule.hpp"
#include "framework/save/SimpleSaves.hpp"

using namespace Corvane;
using savetest::LevelSave;

namespace {

// An empty subclass: it gives the tests below a suite name of their own and takes its set-up from
// savetest::SaveTest.
class SaveControllerTest : public savetest::SaveTest {};

TEST_F(SaveControllerTest, SavedObjectsComeBackInTheNextRun) {
    int loaded = 0;
    // The listener goes on before Init because Init loads at once and raises the event before it
    // returns.
    SaveController::OnSaveLoaded().Add([&] { ++loaded; });
    SaveController::Init(0);
    EXPECT_EQ(loaded, 1) << "a missing file loads as an empty save";
    EXPECT_TRUE(engine::Log::Contains("[Save Controller]: Save is loaded!"));

    auto level = SaveController::GetSaveObject<LevelSave>("level");
    ASSERT_TRUE(level);
    level->live = 7;  // copied in by Flush
    level->stars = {3, 2};
    level->title = "第二关";
    SaveController::MarkAsSaveIsRequired();
    // The arguments are force and threaded. An unforced save goes by the mark set just above, and
    // an unthreaded one has finished writing when it returns.
    SaveController::Save(false, false);
    EXPECT_TRUE(engine::Log::Contains("[Save Controller]: Game is saved!", engine::LogLevel::Info));

    // Stands for quitting and starting again: the live container is dropped while the file on disk
    // stays, so what follows can only come from the file.
    Restart();
    SaveController::Init(0);
    auto again = SaveController::GetSaveObject<LevelSave>("level");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->level, 7);
    EXPECT_EQ(again->stars, (std::vector<int>{3, 2}));
    EXPECT_EQ(again->title, "第二关");
    EXPECT_EQ(SaveController::GetSaveObject<LevelSave>(NameHash("level")), again) << "by hash, the same object";
}

TEST_F(SaveControllerTest, RecordsNobodyAsksForKeepTheirTextThroughEverySave) {
    // The spacing, the line break and the trailing zero of 0.50 would not survive parsing and
    // writing out again, so an exact match shows that the text was carried over untouched.
    const std::string odd = "{ \"value\" : 0.50,\n \"extra\": [1, 2] }";
    WriteFile(Stored({Record(NameHash("audio"), odd, true), Record(42, "not json at all", true), Record(7, std::nullopt)}));
    SaveController::Init(0);
    SaveController::GetSaveObject<LevelSave>("level")->title = "x";
    // Three rounds would bring out a change that builds up from save to save, such as text being
    // escaped again each time.
    for (int i = 0; i < 3; ++i) {
        SaveController::Save(true, true);
        SaveController::WaitForWrites();
    }
    auto file = File();
    ASSERT_TRUE(file);
    struct Row {
        int32_t hash;
        std::optional<std::string> json;
    };
    // Restored in the file tells whether the object was asked for in the run that wrote it. These
    // three were not, while "level" was, so only that one is true.
    for (const Row& r : {Row{NameHash("audio"), odd}, Row{42, "not json at all"}, Row{7, std::nullopt}}) {
        const SavedDataContainer* record = FindIn(*file, r.hash);
        ASSERT_TRUE(record) << r.hash;
        EXPECT_EQ(record->json, r.json) << r.hash;
        EXPECT_FALSE(record->Restored) << "not asked for this run";
    }
    const SavedDataContainer* level = FindIn(*file, NameHash("level"));
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->Restored);
    // The text has keys for level, stars and title; `live` has none of its own.
    EXPECT_EQ(level->json, R"({"level":1,"stars":[],"title":"x"})");
}

TEST_F(SaveControllerTest, ANewNameGetsDefaultsAndReachesTheFileAtTheNextWrite) {
    WriteFile(Stored({Record(1, "{}")}));
    // Taken before Init, so the comparison below shows that neither loading nor creating a new
    // object touches the file.
    const std::string before = FileBytes();
    SaveController::Init(0);
    auto fresh = SaveController::GetSaveObject<LevelSave>("fresh");
    EXPECT_EQ(fresh->level, 1);
    EXPECT_EQ(fresh->title, "新手");
    EXPECT_EQ(FileBytes(), before);
    // Forced, because nothing has marked the container; asking for a new object doesn't count as a
    // change to be saved.
    SaveController::Save(true, false);
    auto file = File();
    const SavedDataContainer* record = FindIn(*file, NameHash("fresh"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->json, R"({"level":1,"stars":[],"title":"新手"})");
}

TEST_F(SaveControllerTest, StoredTextFillsWhatItHasAndDefaultsTheRest) {
    // The text has a value for level, nothing for stars and title, and a key the type doesn't
    // know. The first is taken, the next two keep their defaults, and the last is ignored.
    WriteFile(Stored({Record(NameHash("level"), R"({"level":4,"unknown":true})")}));
    SaveController::Init(0);
    auto level = SaveController::GetSaveObject<LevelSave>("level");
    EXPECT_EQ(level->level, 4);
    EXPECT_EQ(level->title, "新手");
    EXPECT_TRUE(level->stars.empty());
}

TEST_F(SaveControllerTest, TextThatDoesNotReadStartsTheObjectFromDefaults) {
    // In order: no JSON at all, JSON that isn't an object, a wrong type, a null where a string
    // belongs, and arrays nested 300 deep. In the fourth, level 4 could be read by itself, yet the
    // object still comes back with level 1: a failed read leaves no half-filled object.
    for (const std::string& text : {std::string("not json"), std::string("[1,2]"), std::string(R"({"level":"four"})"),
                                    std::string(R"({"level":4,"title":null})"), std::string(300, '[') + std::string(300, ']')}) {
        // The container reads the file only when it isn't loaded yet, so each text needs a new run
        // before its Init.
        Restart();
        WriteFile(Stored({Record(NameHash("level"), text)}));
        SaveController::Init(0);
        auto level = SaveController::GetSaveObject<LevelSave>("level");
        ASSERT_TRUE(level) << text;
        EXPECT_EQ(level->level, 1) << text;
        EXPECT_EQ(level->title, "新手") << text;
        EXPECT_TRUE(engine::Log::Contains("could not be read", engine::LogLevel::Error)) << text;
    }
}

TEST_F(SaveControllerTest, ANameKeepsTheTypeItWasFirstUsedWith) {
    SaveController::Init(0);
    auto first = SaveController::GetSaveObject<LevelSave>("shared");
    EXPECT_EQ(SaveController::GetSaveObject<LevelSave>("shared"), first);
    // The object already exists as another type, so the request gets null and an error line;
    // handing it out as the wrong type would corrupt it.
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("shared"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("is a LevelSave, not a SimpleSave<int>", engine::LogLevel::Error));
}

TEST_F(SaveControllerTest, NothingBeforeInit) {
    EXPECT_EQ(SaveController::GetSaveObject<LevelSave>("level"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Save controller has not been initialized", engine::LogLevel::Error));
    SaveController::MarkAsSaveIsRequired();
    // Even a forced save does nothing before Init. Writing here would put an empty container over
    // a file that had not been loaded.
    SaveController::Save(true, false);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(SaveControllerTest, RecordsAreFoundByHashAloneAndEmptyPlacesAreDropped) {
    // Two records share hash 5 and two places are null. Lookup returns the first match, value 1.
    // Saving drops the nulls but keeps both records, so four places become two.
    GlobalSave stored = Stored({Record(5, R"({"value":1})"), nullptr, Record(5, R"({"value":2})"), nullptr});
    WriteFile(stored);
    SaveController::Init(0);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>(5)->Value(), 1) << "the first record with the hash";
    SaveController::Save(true, false);
    auto file = File();
    ASSERT_EQ(file->saveObjects.size(), 2u);
    EXPECT_TRUE(file->saveObjects[0] && file->saveObjects[1]);
}

TEST_F(SaveControllerTest, OneValueSavesStoreTheirValue) {
    SaveController::Init(0);
    // SetValue changes the object alone. Code that relies on unforced saves has to call
    // MarkAsSaveIsRequired as well; this test forces the save instead.
    SaveController::GetSaveObject<SimpleBoolSave>("b")->SetValue(true);
    SaveController::GetSaveObject<SimpleFloatSave>("f")->SetValue(0.25f);
    SaveController::GetSaveObject<SimpleIntSave>("i")->SetValue(-3);
    // 2^40 doesn't fit in 32 bits, so a path that narrowed the value to int would lose it.
    SaveController::GetSaveObject<SimpleLongSave>("l")->SetValue(int64_t(1) << 40);
    SaveController::GetSaveObject<SimpleStringSave>("s")->SetValue("非洲之星");
    EXPECT_FALSE(SaveController::IsSaveRequired()) << "setting a value does not mark the container";
    SaveController::Save(true, false);
    // 0.25 is exact in binary, so the text is short and the value read back can be compared for
    // equality.
    EXPECT_EQ(FindIn(*File(), NameHash("f"))->json, R"({"value":0.25})");

    Restart();
    SaveController::Init(0);
    EXPECT_TRUE(SaveController::GetSaveObject<SimpleBoolSave>("b")->Value());
    EXPECT_EQ(SaveController::GetSaveObject<SimpleFloatSave>("f")->Value(), 0.25f);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("i")->Value(), -3);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleLongSave>("l")->Value(), int64_t(1) << 40);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleStringSave>("s")->Value(), "非洲之星");
}

TEST_F(SaveControllerTest, OneValueSavesTakeOnlyNumbersThatFit) {
    // A number the value cannot hold reads as unreadable text: defaults and an error line, never a
    // wrapped or undefined conversion.
    struct Row {
        int32_t hash;
        const char* text;
        bool fits;
    };
    // The first two rows sit exactly on the limits of a 32-bit int. 7.9 is in range and loses its
    // fraction, giving 7; the last three lie outside the range.
    const std::vector<Row> ints = {{1, R"({"value":2147483647})", true},  {2, R"({"value":-2147483648})", true},
                                   {3, R"({"value":7.9})", true},         {4, R"({"value":3000000000})", false},
                                   {5, R"({"value":-1e10})", false},      {6, R"({"value":1e20})", false}};
    // 9223372036854775807 is the largest signed 64-bit value. 18446744073709551615 still fits an
    // unsigned 64-bit number, and a plain cast would turn it into -1.
    const std::vector<Row> longs = {{11, R"({"value":9223372036854775807})", true},
                                    {12, R"({"value":18446744073709551615})", false},
                                    {13, R"({"value":1e19})", false}};
    // 1e300 is an ordinary double but far above the float maximum of about 3.4e38.
    const std::vector<Row> floats = {{21, R"({"value":0.5})", true}, {22, R"({"value":1e300})", false}};
    std::vector<GlobalSave::Record> records;
    // The three tables use different hashes, so one file and one Init serve every row.
    for (const auto* table : {&ints, &longs, &floats})
        for (const Row& r : *table) records.push_back(Record(r.hash, r.text));
    WriteFile(Stored(records));
    SaveController::Init(0);

    // decltype(expected){} is zero in the value's own type, the default a row that doesn't fit
    // must give. ASSERT_TRUE leaves only this lambda, so the remaining rows are still checked.
    auto check = [](auto save, const Row& r, auto expected) {
        ASSERT_TRUE(save) << r.text;
        EXPECT_EQ(save->Value(), r.fits ? expected : decltype(expected){}) << r.text;
    };
    const int32_t intValues[] = {INT32_MAX, INT32_MIN, 7, 0, 0, 0};
    for (size_t i = 0; i < ints.size(); ++i)
        check(SaveController::GetSaveObject<SimpleIntSave>(ints[i].hash), ints[i], intValues[i]);
    check(SaveController::GetSaveObject<SimpleLongSave>(11), longs[0], INT64_MAX);
    check(SaveController::GetSaveObject<SimpleLongSave>(12), longs[1], int64_t(0));
    check(SaveController::GetSaveObject<SimpleLongSave>(13), longs[2], int64_t(0));
    check(SaveController::GetSaveObject<SimpleFloatSave>(21), floats[0], 0.5f);
    check(SaveController::GetSaveObject<SimpleFloatSave>(22), floats[1], 0.0f);
    // Three ints, two longs and one float don't fit, and each is reported once.
    EXPECT_EQ(engine::Log::Count("could not be read"), 6);
}

// ---------------------------------------------------------------- when the file is written

TEST_F(SaveControllerTest, AutoSaveAndFocusLossWriteOnlyWhatWasMarked) {
    auto wrapper = UseTestWrapper();
    SaveController::Init(1.0f);
    // Long enough for one period of 1 second to run out with nothing marked. The further second
    // below covers one more period, this time with the mark set.
    engine::Loop::RunSeconds(1.5);
    // The write may be on a worker, so the count is read only after waiting; otherwise a late
    // write could go unnoticed.
    SaveController::WaitForWrites();
    EXPECT_EQ(wrapper->saves(), 0) << "nothing marked";

    SaveController::MarkAsSaveIsRequired();
    engine::Loop::RunSeconds(1.0);
    SaveController::WaitForWrites();
    EXPECT_EQ(wrapper->saves(), 1);
    EXPECT_FALSE(SaveController::IsSaveRequired());

    engine::Application::SetFocus(false);
    SaveController::WaitForWrites();
    EXPECT_EQ(wrapper->saves(), 1) << "focus loss with nothing marked";
    engine::Application::SetFocus(true);
    // The earlier save cleared the mark, so it is set again to give this loss of focus something
    // to write.
    SaveController::MarkAsSaveIsRequired();
    engine::Application::SetFocus(false);
    SaveController::WaitForWrites();
    EXPECT_EQ(wrapper->saves(), 2);
    // This mark is still pending after focus returns, and the unforced Save below is what uses it
    // up.
    SaveController::MarkAsSaveIsRequired();
    engine::Application::SetFocus(true);
    SaveController::WaitForWrites();
    EXPECT_EQ(wrapper->saves(), 2) << "gaining focus does nothing";

    SaveController::Save(false, true);
    SaveController::WaitForWrites();
    EXPECT_EQ(wrapper->saves(), 3);
    SaveController::Save(true, true);
    SaveController::WaitForWrites();
    EXPECT_EQ(wrapper->saves(), 4) << "a forced save writes with nothing marked";
    // One line for each of the four writes, and none for the occasions when nothing was marked.
    EXPECT_EQ(engine::Log::Count("[Save Controller]: Game is saved!"), 4);
}

TEST_F(SaveControllerTest, TheAutoSavePeriodStandsStillWhilePaused) {
    auto wrapper = UseTestWrapper();
    SaveController::Init(1.0f);
    SaveController::MarkAsSaveIsRequired();
    engine::Time::SetTimeScale(0);
    // Five periods of real time but none of scaled time, so the marked change stays unsaved.
    engine::Loop::RunSeconds(5.0);
    SaveController::WaitForWrites();
    EXPECT_EQ(wrapper->saves(), 0);
    engine::Time::SetTimeScale(1);
    // Slightly more than one period, so that rounding across frames can't leave the save just
    // outside the run.
    engine::Loop::RunSeconds(1.05);
    SaveController::WaitForWrites();
    EXPECT_EQ(wrapper->saves(), 1);
}

TEST_F(SaveControllerTest, ACleanStartIgnoresTheFileAndRaisesNoLoadedEvent) {
    WriteFile(Stored({Record(NameHash("level"), R"({"level":9})")}));
    int loaded = 0;
    SaveController::OnSaveLoaded().Add([&] { ++loaded; });
    // The second argument asks for a clean start: the stored level 9 is never read, and with no
    // load there is no event.
    SaveController::Init(0, true);
    EXPECT_TRUE(engine::Log::Contains("[Save Controller]: Created clear save!"));
    EXPECT_TRUE(SaveController::IsSaveLoaded());
    EXPECT_EQ(SaveController::GetSaveObject<LevelSave>("level")->level, 1);
    // Asks for an ordinary load this time, but the container counts as loaded already. Reading the
    // file now would replace objects that callers may be holding.
    SaveController::Init(0, false);
    EXPECT_EQ(loaded, 0) << "already loaded: a load request does nothing";
    SaveController::Save(true, false);
    // The stored 9 is gone: the first save after a clean start replaces the old file with the
    // defaults.
    EXPECT_EQ(FindIn(*File(), NameHash("level"))->json, R"({"level":1,"stars":[],"title":"新手"})");
}

TEST_F(SaveControllerTest, ASecondInitKeepsTheLiveObjects) {
    int loaded = 0;
    SaveController::OnSaveLoaded().Add([&] { ++loaded; });
    SaveController::Init(0);
    auto level = SaveController::GetSaveObject<LevelSave>("level");
    // Building a new root here would cut off the `level` pointer held above, and later changes
    // made through it would never be saved.
    SaveController::Init(0);
    EXPECT_EQ(SaveController::GetSaveObject<LevelSave>("level"), level);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(engine::SceneManager::persistentScene()->rootCount(), 1) << "one receiver object";
}

// ---------------------------------------------------------------- times

TEST_F(SaveControllerTest, PlayTimeGrowsOnlyThroughUpdateTime) {
    GlobalSave stored = Stored({});
    stored.gameTime = 100;
    WriteFile(stored);
    // The third argument starts the container's clock at 10, so play time is counted from there
    // and not from 0.
    SaveController::Init(0, false, 10.0f);
    EXPECT_FLOAT_EQ(SaveController::GameTime(), 100);
    engine::Loop::RunSeconds(2.0);
    SaveController::Save(true, false);
    EXPECT_FLOAT_EQ(SaveController::GameTime(), 100) << "the engine's own clock is not the container's";

    // The clock moves from 10 to 15, which adds 5 to the stored 100 and gives 105.
    SaveController::UpdateTime(15.0f);
    EXPECT_FLOAT_EQ(SaveController::GameTime(), 105);
    SaveController::Save(true, false);
    auto file = File();
    EXPECT_FLOAT_EQ(file->gameTime, 105);
    // Saving folds the elapsed 5 into gameTime and moves the flush time up to 15, so the same
    // seconds aren't counted twice; the next run starts at 105.
    EXPECT_FLOAT_EQ(file->lastFlushTime, 15);
    EXPECT_FLOAT_EQ(file->Time, 15);

    Restart();
    SaveController::Init(0);
    EXPECT_FLOAT_EQ(SaveController::GameTime(), 105);
}

TEST_F(SaveControllerTest, RegularSavesStampTheExitTimeAndCustomOnesKeepIt) {
    SaveController::Init(0);
    EXPECT_EQ(SaveController::LastExitTime().ticks, 0);
    // Writes a file of its own under the given name and leaves the exit time unset.
    SaveController::PresetsSave("preset");
    EXPECT_EQ(SaveController::LastExitTime().ticks, 0);
    EXPECT_TRUE(Serializer::FileExistsAtPDP("preset"));

    SaveController::Save(true, false);
    engine::nrbf::DateTime stamp = SaveController::LastExitTime();
    EXPECT_EQ(stamp.kind, engine::nrbf::DateTimeKind::Local);
    // Local wall-clock ticks of now, worked out on their own.
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A tick is 100 nanoseconds, hence the factor of 10,000,000 on the local seconds.
    int64_t expected = (int64_t(now) + local.tm_gmtoff) * 10000000 + 621355968000000000;
    // 5e7 ticks allow 5 seconds between the save and this check. As doubles, numbers of this size
    // are 128 ticks apart, which is far below that allowance.
    EXPECT_NEAR(double(stamp.ticks), double(expected), 5e7);

    GlobalSave custom = SaveController::GetGlobalSave();
    // Writes the given root as it stands, so the stamp of the earlier regular save is still in the
    // file.
    SaveController::SaveCustom(custom);
    EXPECT_EQ(File()->lastExitTime, stamp);
}

// ---------------------------------------------------------------- the writer

TEST_F(SaveControllerTest, AWorkerWritesTheSnapshotTakenWhenTheSaveWasAsked) {
    auto wrapper = UseTestWrapper();
    SaveController::Init(0);
    auto level = SaveController::GetSaveObject<LevelSave>("level");
    // Keeps the first write from finishing, so the changes below surely happen while it is still
    // pending.
    wrapper->Hold();
    level->level = 2;
    // The snapshot is taken inside this call: level 2 and no "later" record. A worker that read
    // the live objects instead would write 3 here, or catch them halfway through a change.
    SaveController::Save(true, true);
    // The write waits; the main thread goes on changing and adding.
    level->level = 3;
    SaveController::GetSaveObject<SimpleIntSave>("later")->SetValue(1);
    SaveController::Save(true, true);
    // Has to come before WaitForWrites, which would otherwise wait for a write that is still being
    // held.
    wrapper->Release();
    SaveController::WaitForWrites();

    auto written = wrapper->written();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(wrapper->maxInFlight(), 1) << "two writes overlapped";
    EXPECT_EQ(FindIn(written[0], NameHash("level"))->json, R"({"level":2,"stars":[],"title":"新手"})");
    EXPECT_EQ(FindIn(written[0], NameHash("later")), nullptr);
    EXPECT_EQ(FindIn(written[1], NameHash("level"))->json, R"({"level":3,"stars":[],"title":"新手"})");
    EXPECT_NE(FindIn(written[1], NameHash("later")), nullptr);
    // The file matches the second snapshot, so the writes also landed in the order in which they
    // were asked for.
    EXPECT_EQ(FindIn(*File(), NameHash("level"))->json, FindIn(written[1], NameHash("level"))->json);
}

TEST_F(SaveControllerTest, CallsThatTouchTheFileComeAfterTheWritesBeforeThem) {
    SaveController::Init(0);
    auto value = SaveController::GetSaveObject<SimpleIntSave>("v");

    value->SetValue(1);
    SaveController::Save(true, true);
    // Waits for the queued write and deletes afterwards. The other way round, the worker would
    // bring the file back after the delete.
    SaveController::DeleteSaveFile();
    EXPECT_FALSE(std::filesystem::exists(SavePath())) << "the delete ran before the write";

    value->SetValue(2);
    SaveController::Save(true, true);
    // Reads the file only once the queued write is done, so it sees 2. The result is a separate
    // root, and changing it doesn't affect the live one.
    GlobalSave read = SaveController::GetGlobalSave();
    ASSERT_NE(read.Find(NameHash("v")), nullptr);
    EXPECT_EQ(read.Find(NameHash("v"))->json, R"({"value":2})");
    EXPECT_FALSE(read.Find(NameHash("v"))->Restored) << "prepared as a load is";
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("v"), value) << "the live root stays";

    value->SetValue(3);
    SaveController::Save(true, true);
    // The queued save holds 3 and finishes first; the custom root holding 2 is written after it
    // and is what stays in the file.
    SaveController::SaveCustom(read);
    EXPECT_EQ(FindIn(*File(), NameHash("v"))->json, R"({"value":2})") << "the custom root, not the queued one";
}

TEST_F(SaveControllerTest, AFailedWriteIsReportedAndTriedAgain) {
    // A failure on the worker has to end in the same state as one on the main thread, so both
    // routes run through the same checks.
    for (bool threaded : {true, false}) {
        Restart();
        auto wrapper = UseTestWrapper();
        SaveController::Init(0);
        wrapper->fail = true;
        SaveController::MarkAsSaveIsRequired();
        SaveController::Save(false, threaded);
        SaveController::WaitForWrites();
        EXPECT_FALSE(engine::Log::Contains("Game is saved!")) << threaded;
        EXPECT_TRUE(engine::Log::Contains("[Save Controller]: Game is not saved!", engine::LogLevel::Error)) << threaded;
        // The mark is standing again after the failure. That is what lets the unforced Save below
        // try again without anyone marking the container a second time.
        EXPECT_TRUE(SaveController::IsSaveRequired()) << threaded;

        wrapper->fail = false;
        SaveController::Save(false, threaded);
        SaveController::WaitForWrites();
        // The wrapper counts attempts, so the failed write and its repeat make 2.
        EXPECT_EQ(wrapper->saves(), 2) << threaded;
        EXPECT_TRUE(engine::Log::Contains("[Save Controller]: Game is saved!")) << threaded;
        EXPECT_FALSE(SaveController::IsSaveRequired()) << threaded;
    }
}

TEST_F(SaveControllerTest, AFileThatCannotBeReplacedFailsTheSave) {
    SaveController::Init(0, true);  // the folder named "save" is not read
    // A file can't be renamed over a folder, so the write fails in the file system itself and not
    // through a test switch.
    std::filesystem::create_directories(SavePath() + "/inside");
    SaveController::MarkAsSaveIsRequired();
    SaveController::Save(false, false);
    EXPECT_TRUE(SaveController::IsSaveRequired());
    EXPECT_FALSE(engine::Log::Contains("Game is saved!"));
    // The failed save has not cleared away what stood at the path.
    EXPECT_TRUE(std::filesystem::is_directory(SavePath() + "/inside"));
}

TEST_F(SaveControllerTest, QuitForcesALastSaveAndWaitsForIt) {
    SaveController::Init(0);
    auto value = SaveController::GetSaveObject<SimpleIntSave>("v");
    value->SetValue(1);
    SaveController::MarkAsSaveIsRequired();
    SaveController::Save(false, true);
    value->SetValue(2);  // not marked: only the quit's forced save takes it
    engine::Application::Quit();
    // The quit is carried out in this frame and waits for its write, so the file can be read below
    // without WaitForWrites.
    engine::Loop::Frame();
    EXPECT_EQ(FindIn(*File(), NameHash("v"))->json, R"({"value":2})");
    // One line for the threaded save holding 1 and one for the forced save at quit holding 2.
    EXPECT_EQ(engine::Log::Count("[Save Controller]: Game is saved!"), 2);
}

// ---------------------------------------------------------------- broken files

TEST_F(SaveControllerTest, ABrokenFileIsSetAsideAndTheGameStartsFresh) {
    std::string valid = SaveFile::Encode(Stored({Record(1, "{}")}));
    // A well-formed document whose root is a different class: it parses without trouble and must
    // still be refused as a save.
    engine::nrbf::Document other;
    other.SetRoot(other.AddClass(std::make_shared<engine::nrbf::ClassInfo>(
                                     engine::nrbf::ClassInfo{"Corvane.Other", std::string(SaveFile::kLibrary), {}}),
                                 {}));
    struct Row {
        const char* what;
        std::string bytes;
    };
    // An empty file counts as broken and is set aside, unlike an absent one, which simply loads as
    // an empty save.
    for (const Row& r : {Row{"garbage", "\x01\x02 not a stream"}, Row{"truncated", valid.substr(0, valid.size() / 2)},
                         Row{"another root", engine::nrbf::Write(other).bytes}, Row{"empty", ""}}) {
        Restart();
        // Each row starts with an empty folder, so the search below finds only the copy made for
        // that row.
        std::filesystem::remove_all(TempDir());
        std::filesystem::create_directories(TempDir());
        ASSERT_TRUE(engine::Files::WriteAtomic(SavePath(), r.bytes));
        int loaded = 0;
        SaveController::OnSaveLoaded().Add([&] { ++loaded; });
        SaveController::Init(0);
        // The loaded event is raised all the same, so code waiting for it goes on with the fresh
        // save.
        EXPECT_EQ(loaded, 1) << r.what;
        EXPECT_TRUE(engine::Log::Contains("is broken", engine::LogLevel::Error)) << r.what;
        EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>(1)->Value(), 0) << r.what;

        std::vector<std::string> aside;
        for (const auto& entry : std::filesystem::directory_iterator(TempDir()))
            if (entry.path().filename().string().starts_with("save.corrupt-")) aside.push_back(entry.path().string());
        ASSERT_EQ(aside.size(), 1u) << r.what;
        // The bytes set aside equal the broken input exactly, so nothing is lost by starting
        // fresh. The second argument limits the read to 1 MiB.
        EXPECT_EQ(engine::Files::Read(aside[0], 1 << 20).bytes, r.bytes) << r.what;

        SaveController::Save(true, false);
        EXPECT_TRUE(File()) << r.what;
    }
}

namespace {

// `bytes` with the first `from` replaced by `to` (of the same length, so every length prefix holds).
std::string Patched(std::string bytes, const std::string& from, const std::string& to) {
    // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
    EXPECT_EQ(from.size(), to.size());
    size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // A failed EXPECT doesn't stop the function, and replacing at npos would throw, so the
    // unpatched bytes are returned instead.
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

// Returns full paths in whatever order the file system lists them, so callers check that there is
// exactly one before they use the first.
std::vector<std::string> KeptCopies(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix)) kept.push_back(entry.path().string());
    return kept;
}

}  // namespace

TEST_F(SaveControllerTest, ARecordThatDoesNotReadIsKeptInACopyBeforeItIsWrittenOver) {
    for (bool threaded : {true, false}) {
        SCOPED_TRACE(threaded ? "worker write" : "write on the main thread");
        Restart();
        std::filesystem::remove_all(TempDir());
        std::filesystem::create_directories(TempDir());
        // "four" can't be read as a number, so the whole "level" record fails once it is asked for
        // as a LevelSave. Record 7 is sound and just goes along.
        WriteFile(Stored({Record(NameHash("level"), R"({"level": "four", "title": "Hard won"})"), Record(7, R"({"value":3})")}));
        SaveController::Init(0);
        SaveController::Save(true, threaded);
        SaveController::WaitForWrites();
        EXPECT_TRUE(KeptCopies(TempDir(), "save.before-repair-").empty()) << "nothing was given up yet";
        // Taken after the first save, because the copy has to match the file as it stands right
        // before the write that loses the text.
        const std::string unrepaired = FileBytes();
        ASSERT_NE(unrepaired.find("Hard won"), std::string::npos) << "a record not asked for keeps its text";

        // This request is the turning point: the object now holds defaults, and the next write
        // would replace the player's old text with them.
        auto level = SaveController::GetSaveObject<LevelSave>("level");
        EXPECT_EQ(level->level, 1) << "from its defaults";
        // A write that fails leaves the copy to the next one.
        auto wrapper = UseTestWrapper();
        wrapper->fail = true;
        SaveController::Save(true, threaded);
        SaveController::WaitForWrites();
        wrapper->fail = false;
        SaveController::Save(true, threaded);
        SaveController::WaitForWrites();
        std::vector<std::string> kept = KeptCopies(TempDir(), "save.before-repair-");
        // The failed attempt and its repeat leave one copy between them.
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(engine::Files::Read(kept[0], 1 << 20).bytes, unrepaired) << "the file as it was, whole";
        EXPECT_TRUE(engine::Log::Contains("as it was in", engine::LogLevel::Error));
        EXPECT_EQ(FindIn(*File(), NameHash("level"))->json, R"({"level":1,"stars":[],"title":"新手"})");

        // Once a copy is kept and the write has succeeded, the need for one is over; otherwise
        // each later save would add another copy.
        SaveController::Save(true, threaded);
        SaveController::WaitForWrites();
        EXPECT_EQ(KeptCopies(TempDir(), "save.before-repair-").size(), 1u) << "one copy is enough";
    }
}

TEST_F(SaveControllerTest, ACopyThatCannotBeMadeStopsTheWrite) {
    WriteFile(Stored({Record(NameHash("level"), "not json")}));
    const std::string original = FileBytes();
    GlobalSave root = Serializer::Deserialize(SaveController::SAVE_FILE_NAME);
    // Set by hand here, because the root is used directly and no failed request has raised the
    // flag.
    root.keepFileBeforeWrite = true;
    // A full disk, in a child process: the copy cannot be written, so the file is not written over.
    pid_t pid = ::fork();
    // The file size limit and the changed signal handling apply to the child alone and end with
    // it, so the test process keeps its own.
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // No file may grow past 16 bytes. With SIGXFSZ ignored, a write beyond that returns an
        // error and doesn't kill the process.
        rlimit rl{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &rl);
        const bool wrote = Serializer::Serialize(root, SaveController::SAVE_FILE_NAME);
        ::_exit(!wrote && engine::Log::Contains("no copy of it could be kept", engine::LogLevel::Error) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Test checks made in the child would not reach this process, so it reports through its exit
    // code: 0 means that the write was refused and the reason logged.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FileBytes(), original);
    EXPECT_TRUE(KeptCopies(TempDir(), "save.").empty()) << "no half-made copy or temporary file is left";

    // The same root is written without the limit: the copy can be made now, so the write goes
    // ahead.
    EXPECT_TRUE(Serializer::Serialize(root, SaveController::SAVE_FILE_NAME));
    EXPECT_EQ(KeptCopies(TempDir(), "save.before-repair-").size(), 1u);
}

TEST_F(SaveControllerTest, ATextThatIsNotUtf8IsABrokenRecordAndIsNeverWrittenBack) {
    WriteFile(Stored({Record(NameHash("level"), R"({"title":"XX"})"), Record(7, R"({"value":3})")}));
    // 0xC3 opens a two-byte UTF-8 sequence and 0x28 can't continue one. The pair replaces two
    // letters, so the stored string length still holds.
    const std::string original = Patched(FileBytes(), "\"XX\"", "\"\xc3\x28\"");
    ASSERT_TRUE(engine::Files::WriteAtomic(SavePath(), original));
    SaveController::Init(0);
    // Already found at load, before anyone asks for the record.
    EXPECT_TRUE(engine::Log::Contains("not valid UTF-8", engine::LogLevel::Error));
    // Nobody asks for the record: it is still not written back as it was.
    SaveController::Save(true, false);
    std::vector<std::string> kept = KeptCopies(TempDir(), "save.before-repair-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(engine::Files::Read(kept[0], 1 << 20).bytes, original);
    ASSERT_TRUE(File());
    // The record stays in its place but without text; the bad bytes live on only in the copy.
    EXPECT_EQ(FindIn(*File(), NameHash("level"))->json, std::nullopt);
    EXPECT_EQ(FindIn(*File(), 7)->json, R"({"value":3})") << "the other records are untouched";

    Restart();
    SaveController::Init(0);
    EXPECT_EQ(SaveController::GetSaveObject<LevelSave>("level")->title, "新手");
    SaveController::Save(true, false);
    // A record without text gives defaults and isn't broken, so this run makes no second copy.
    EXPECT_EQ(KeptCopies(TempDir(), "save.before-repair-").size(), 1u);
}

TEST_F(SaveControllerTest, ACorruptedTypeNameMakesTheFileUnreadable) {
    WriteFile(Stored({Record(NameHash("level"), R"({"level":2})")}));
    const std::string valid = FileBytes();
    struct Row {
        const char* what;
        std::string bytes;
    };
    // Each patch changes one name and keeps its length, so the framing of the stream still holds
    // and only the comparison of names can tell that something is wrong.
    const std::vector<Row> rows = {
        {"the list's type", Patched(valid, "Generic.List`1", "Generic.Lisu`1")},
        {"the record array's type", Patched(valid, "SavedDataContainer[]", "SavedDataContainer{]")},
        {"the library", Patched(valid, "PublicKeyToken=null", "PublicKeyToken=nulk")},
        {"a member's name", Patched(valid, "lastFlushTime", "lastFlushTimf")},
        {"a name that is not UTF-8", Patched(valid, "Culture=neutral", "Culture=neutr\xc3\x28")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Restart();
        // The folder isn't emptied between rows here, so copies from the row before are removed to
        // keep the count at 1.
        for (const std::string& old : KeptCopies(TempDir(), "save.corrupt-")) std::filesystem::remove(old);
        ASSERT_TRUE(engine::Files::WriteAtomic(SavePath(), r.bytes));
        SaveController::Init(0);
        EXPECT_TRUE(engine::Log::Contains("is broken", engine::LogLevel::Error));
        EXPECT_EQ(SaveController::GetSaveObject<LevelSave>("level")->level, 1);
        std::vector<std::string> aside = KeptCopies(TempDir(), "save.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(engine::Files::Read(aside[0], 1 << 20).bytes, r.bytes);
    }
}

TEST_F(SaveControllerTest, TheWriterRefusesWhatALoadWouldRefuse) {
    SaveController::Init(0);
    SaveController::GetSaveObject<SimpleIntSave>("v")->SetValue(5);
    SaveController::Save(true, false);
    const std::string before = FileBytes();
    // Each record is two objects (record and text): past the reader's object limit.
    for (int32_t hash = 0; hash < 40000; ++hash) SaveController::GetSaveObject<SimpleIntSave>(hash + 100)->SetValue(hash);
    SaveController::Save(true, false);
    EXPECT_TRUE(engine::Log::Contains("objects, which the reader refuses", engine::LogLevel::Error));
    EXPECT_TRUE(SaveController::IsSaveRequired());
    // The size is checked before the file is replaced. A save that was written but could never be
    // loaded again would cost the player everything.
    EXPECT_EQ(FileBytes(), before) << "the last file a load can read is kept";
}

TEST_F(SaveControllerTest, AFailedSaveAtQuitIsReportedForTheExit) {
    SaveController::Init(0);
    // Checked up front so that the entry expected below can only come from this quit.
    EXPECT_TRUE(engine::Application::exitFailures().empty());
    // Made after Init, so loading went normally and the write at quit is the only step that fails.
    std::filesystem::create_directories(SavePath() + "/inside");  // the file cannot be replaced
    engine::Application::Quit();
    engine::Loop::Frame();
    EXPECT_EQ(engine::Application::exitFailures(),
              std::vector<std::string>{"the game could not be saved at quit (see the log)"});

    Restart();
    // With the folder gone the second quit can write, and the failure of the first run must not
    // show up again.
    std::filesystem::remove_all(SavePath());
    SaveController::Init(0);
    engine::Application::Quit();
    engine::Loop::Frame();
    EXPECT_TRUE(engine::Application::exitFailures().empty());
}

TEST_F(SaveControllerTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    // Made before Init this time, so the load itself fails: something is at the path, but its
    // content can't be known.
    std::filesystem::create_directories(SavePath() + "/inside");
    // Broken bytes are set aside and replaced, but here nothing could be read, so the container
    // leaves the path alone and refuses to write for the rest of the run.
    SaveController::Init(0);
    EXPECT_TRUE(engine::Log::Contains("leaving the file as it is", engine::LogLevel::Error));
    // Even a forced save is refused, and the change stays marked as unsaved.
    SaveController::Save(true, false);
    EXPECT_TRUE(engine::Log::Contains("could not be read and is kept as it is", engine::LogLevel::Error));
    EXPECT_TRUE(SaveController::IsSaveRequired());
    EXPECT_TRUE(std::filesystem::is_directory(SavePath() + "/inside"));
}

// ---------------------------------------------------------------- the rest

TEST_F(SaveControllerTest, InfoLogsEveryRecord) {
    WriteFile(Stored({Record(11, R"({"value":5})")}));
    SaveController::Init(0);
    // Never saved before Info runs, so finding 4 in the log shows that live values are printed and
    // not the text last stored.
    SaveController::GetSaveObject<SimpleIntSave>("v")->SetValue(4);
    SaveController::Info();
    // Nobody asked for record 11 in this run; it is listed all the same.
    EXPECT_TRUE(engine::Log::Contains("Hash: 11"));
    EXPECT_TRUE(engine::Log::Contains("Hash: " + std::to_string(NameHash("v"))));
    EXPECT_TRUE(engine::Log::Contains(R"(Save Object: {"value":4})"));
}

TEST_F(SaveControllerTest, TheStartUpModuleReadsItsFieldsAndStartsTheContainer) {
    nlohmann::json data = {{"type", "SaveInitModule"}, {"name", "Save"}, {"autoSaveDelay", 2.0}, {"cleanSaveStart", true}};
    SaveInitModule module;
    engine::AssetReader reader(data, "save.json", "Save");
    module.Read(reader);
    EXPECT_FLOAT_EQ(module.autoSaveDelay, 2.0f);
    EXPECT_TRUE(module.cleanSaveStart);
    // Starts the container with the two fields just read, so the module has to be read before this
    // call.
    module.CreateComponent();
    EXPECT_TRUE(SaveController::IsSaveLoaded());
    EXPECT_TRUE(engine::Log::Contains("[Save Controller]: Created clear save!"));
    SaveController::MarkAsSaveIsRequired();
    // Just past the delay of 2 seconds. The test never calls Save, so the file found below comes
    // from the auto save.
    engine::Loop::RunSeconds(2.05);
    SaveController::WaitForWrites();
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

}  // namespace
