/*
 * Drives the key-value store through its static calls and checks three things: the values it hands
 * back, the bytes it leaves on disk and the lines it logs. The fixture points the store at a
 * temporary folder, and Restart() stands between a store and a later read wherever the value has
 * to come from the file and not from memory. The failure tests put something broken or unusable at
 * the save path, then check what is kept on disk and what the running game still sees.
 */
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "EngineTest.hpp"
#include "SaveItem.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/KeyValueSave.hpp"

using engine::KeyValueSave;
using engine::Log;
using engine::LogLevel;
using storagetest::SaveItem;
namespace fs = std::filesystem;

namespace {

// Keeps the bytes alone and drops the rest of the result, so a failed read is not reported here as
// one.
std::string Slurp(const std::string& path) { return engine::Files::Read(path, 1 << 20).bytes; }

class KeyValueSaveTest : public EngineTest {
protected:
    // Points the store at the temporary folder, so that FilePath() and SetAside() look in the same
    // place.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPersistentDataPath(TempDir());
    }
    std::string FilePath() { return KeyValueSave::FilePath(); }
    // The next run of the game: the file is read again from disk.
    void Restart() { engine::Loop::Reset(); }
    // Matches the start of the name alone, since the rest differs from one copy to the next. The
    // full paths can go straight to Slurp or fs::remove; directory order is unspecified, so rely
    // on an index only when there is one entry.
    std::vector<std::string> SetAside() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(TempDir()))
            if (e.path().filename().string().starts_with("progress.json.corrupt-")) names.push_back(e.path().string());
        return names;
    }
};

}  // namespace

TEST_F(KeyValueSaveTest, FirstRunReadsDefaultsAndWritesNothing) {
    EXPECT_EQ(KeyValueSave::Load("Cost", 1000000), 1000000);
    // With no default given, a missing number reads as 0.
    EXPECT_EQ(KeyValueSave::Load<int32_t>("WorldIndex"), 0);
    EXPECT_EQ(KeyValueSave::Load("IsGet", ""), "");
    EXPECT_FALSE(KeyValueSave::HasKey("Cost"));
    EXPECT_FALSE(fs::exists(FilePath()));
    EXPECT_TRUE(Log::Lines().empty()) << "a missing file is an ordinary first run";
}

TEST_F(KeyValueSaveTest, EveryStoreReachesTheFileAtOnce) {
    // Eleven of the twelve items stay at their defaults, so the comparison after the restart also
    // covers items nobody filled in.
    std::vector<SaveItem> warehouse(12);
    warehouse[3] = {"非洲之星", 1, 0, false};
    EXPECT_TRUE(KeyValueSave::Save("Cost", 999000));
    EXPECT_TRUE(KeyValueSave::Save("Volume", -20.5f));
    EXPECT_TRUE(KeyValueSave::Save("NewcomerReward", true));
    EXPECT_TRUE(KeyValueSave::Save("IsGet", "3-7"));
    EXPECT_TRUE(KeyValueSave::Save("CwarehouseItems", warehouse));
    std::string text = Slurp(FilePath());
    EXPECT_NE(text.find("\"Cost\": 999000"), std::string::npos);
    EXPECT_NE(text.find("非洲之星"), std::string::npos);

    Restart();
    EXPECT_EQ(KeyValueSave::Load("Cost", 1000000), 999000);
    EXPECT_EQ(KeyValueSave::Load("Volume", 0.0f), -20.5f);
    EXPECT_TRUE(KeyValueSave::Load("NewcomerReward", false));
    EXPECT_EQ(KeyValueSave::Load<std::string>("IsGet"), "3-7");
    EXPECT_EQ(KeyValueSave::Load<std::vector<SaveItem>>("CwarehouseItems"), warehouse);

    // No store follows the delete, so the restart shows that DeleteKey itself reaches the disk and
    // leaves the other keys there.
    EXPECT_TRUE(KeyValueSave::DeleteKey("Cost"));
    Restart();
    EXPECT_FALSE(KeyValueSave::HasKey("Cost"));
    EXPECT_TRUE(KeyValueSave::HasKey("Volume"));
}

TEST_F(KeyValueSaveTest, BatchWritesOnceWhenTheOutermostCloses) {
    // Gives the file a known content, so that a write made too early would show as a change.
    KeyValueSave::Save("Cost", 1);
    std::string before = Slurp(FilePath());
    {
        KeyValueSave::Batch outer;
        KeyValueSave::Save("Cost", 2);
        {
            KeyValueSave::Batch inner;
            KeyValueSave::Save("WeaponItems", std::vector<SaveItem>(3));
        }
        // The inner batch has closed by now, yet its closing must not write while the outer one is
        // still open.
        EXPECT_EQ(Slurp(FilePath()), before) << "nothing written while a batch is open";
        EXPECT_EQ(KeyValueSave::Load("Cost", 0), 2) << "but reads see the stores";
    }
    Restart();
    EXPECT_EQ(KeyValueSave::Load("Cost", 0), 2);
    EXPECT_EQ(KeyValueSave::Load<std::vector<SaveItem>>("WeaponItems").size(), 3u);
}

TEST_F(KeyValueSaveTest, BrokenFileIsSetAsideNotOverwritten) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The garbage is given an explicit length of 6 because it holds a zero byte, and its literal
    // is split because E would otherwise be read as part of the hex escape. The last case is valid
    // JSON, but a list has no keys to look up.
    std::vector<Case> cases = {
        {"truncated", "{\n  \"Cost\": 123,\n  \"WeaponItems\": [\n    {\"ItemName\": \"M4"},
        {"empty", ""},
        {"garbage", std::string("\x7f" "ELF\x00\x01", 6)},
        {"not an object", "[\"Cost\", 5]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one folder, so the copy left by the case before has to go for the count
        // of 1 below to hold.
        for (const std::string& old : SetAside()) fs::remove(old);
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the store reads them.
        std::ofstream(FilePath(), std::ios::binary) << c.bytes;
        Restart();
        Log::Clear();

        // This load makes the store read the file and move it away, so it has to come before the
        // checks of the log and the folder.
        EXPECT_EQ(KeyValueSave::Load("Cost", 1000000), 1000000) << "the game starts from defaults";
        EXPECT_TRUE(Log::Contains("moved it to", LogLevel::Error));
        std::vector<std::string> aside = SetAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Slurp(aside[0]), c.bytes) << "the broken file is kept whole";
        EXPECT_FALSE(fs::exists(FilePath()));

        EXPECT_TRUE(KeyValueSave::Save("Cost", 5));
        EXPECT_EQ(Slurp(aside[0]), c.bytes);
        Restart();
        EXPECT_EQ(KeyValueSave::Load("Cost", 0), 5);
    }
}

TEST_F(KeyValueSaveTest, UnreadableFileIsLeftAlone) {
    fs::create_directories(FilePath() + "/something");  // a folder where the file should be
    EXPECT_EQ(KeyValueSave::Load("Cost", 1000000), 1000000);
    EXPECT_TRUE(Log::Contains("cannot read", LogLevel::Error));
    // The failed store returns false, but the next load still sees 5: the result tells about the
    // disk, not about memory.
    EXPECT_FALSE(KeyValueSave::Save("Cost", 5));
    EXPECT_EQ(KeyValueSave::Load("Cost", 0), 5) << "the value is kept for this run";
    EXPECT_TRUE(fs::exists(FilePath() + "/something"));
}

TEST_F(KeyValueSaveTest, WrongTypeReadsTheDefaultWithALogLine) {
    KeyValueSave::Save("Cost", "a lot");
    KeyValueSave::Save("Volume", 3);
    EXPECT_EQ(KeyValueSave::Load("Cost", 1000000), 1000000);
    EXPECT_TRUE(Log::Contains("\"Cost\" is not stored as int", LogLevel::Warning));
    EXPECT_EQ(KeyValueSave::Load("Volume", -1.0f), 3.0f) << "an integer is a float too";
    EXPECT_FALSE(KeyValueSave::Load("Volume", false));
    EXPECT_EQ(KeyValueSave::Load<std::vector<SaveItem>>("Volume", {SaveItem{"x", 1, 1, true}}).size(), 1u);
    // The three are text read as int, an integer read as bool and an integer read as a list. The
    // integer read as float adds no line.
    EXPECT_EQ(Log::Count("is not stored as"), 3);
}

TEST_F(KeyValueSaveTest, FailedWriteIsReportedAndKeptInMemory) {
    // JSON has no number for NaN.
    EXPECT_FALSE(KeyValueSave::Save("Volume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(Log::Contains("refusing to store", LogLevel::Error));

    std::string folder = TempDir() + "/gone";
    engine::Application::SetPersistentDataPath(folder);
    KeyValueSave::HasKey("x");  // reads (nothing) from the new folder
    // The folder is swapped for a plain file after the store has read from it, so the failure
    // comes from the write and not from the read.
    fs::remove_all(folder);
    std::ofstream(folder) << "a file where the folder was";
    EXPECT_FALSE(KeyValueSave::Save("Cost", 5));
    EXPECT_TRUE(Log::Contains("cannot write", LogLevel::Error));
    EXPECT_EQ(KeyValueSave::Load("Cost", 0), 5);
}

TEST_F(KeyValueSaveTest, MovingTheDataFolderReadsTheFileThere) {
    KeyValueSave::Save("Cost", 1);
    std::string other = TempDir() + "/other";
    fs::create_directories(other);
    // There is no Restart() here: the store has to notice the changed path by itself.
    engine::Application::SetPersistentDataPath(other);
    EXPECT_FALSE(KeyValueSave::HasKey("Cost"));
    KeyValueSave::Save("Cost", 2);
    engine::Application::SetPersistentDataPath(TempDir());
    EXPECT_EQ(KeyValueSave::Load("Cost", 0), 1);
}

TEST_F(KeyValueSaveTest, AFifoInPlaceOfTheFileIsRefusedWithoutWaiting) {
    // Opening a FIFO for reading normally blocks until a writer appears, so a plain open would
    // hang the test here.
    ASSERT_EQ(::mkfifo(FilePath().c_str(), 0600), 0);
    EXPECT_EQ(KeyValueSave::Load("Cost", 1000000), 1000000);
    EXPECT_TRUE(Log::Contains("not a regular file; starting from defaults", LogLevel::Error));
    EXPECT_FALSE(KeyValueSave::Save("Cost", 5)) << "nothing is written over it";
    EXPECT_TRUE(fs::is_fifo(FilePath()));
}

TEST_F(KeyValueSaveTest, WritesNothingTheNextRunCouldNotRead) {
    ASSERT_TRUE(KeyValueSave::Save("Cost", 7));
    const std::string before = Slurp(FilePath());

    // Past the size the reader takes: the next start would set the file aside.
    EXPECT_FALSE(KeyValueSave::Save("IsGet", std::string(KeyValueSave::MaxFileBytes, 'x')));
    // The text alone is MaxFileBytes long, so the key, quotes and braces around it push the file
    // past the limit.
    EXPECT_TRUE(Log::Contains("bytes, more than the", LogLevel::Error));
    EXPECT_EQ(Slurp(FilePath()), before);

    // Records nested deeper than the reader takes are not stored at all.
    nlohmann::json deep = 1;
    for (int i = 0; i < 100; ++i) deep = nlohmann::json::array({deep});
    EXPECT_FALSE(KeyValueSave::Save("Deep", std::vector<nlohmann::json>{deep}));
    EXPECT_TRUE(Log::Contains("refusing to store a list nested too deep under \"Deep\"", LogLevel::Error));
    // Unlike a value whose write failed, this one must not stay in memory either.
    EXPECT_FALSE(KeyValueSave::HasKey("Deep"));

    // Takes the oversized key out before the restart; Cost must then still read as 7.
    KeyValueSave::DeleteKey("IsGet");
    Restart();
    EXPECT_EQ(KeyValueSave::Load("Cost", 0), 7);
    EXPECT_TRUE(SetAside().empty());
}
