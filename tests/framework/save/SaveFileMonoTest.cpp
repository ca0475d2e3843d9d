// Real "save" files against the run-time's own binary formatter (the storage tests' Mono peer, whose
// classes Corvane.GlobalSave and Corvane.SavedDataContainer have the container's shapes): what our
// container writes reads there, and what the formatter writes loads in our container.
#include <filesystem>
#include <map>
#include <sstream>

#include <unistd.h>

#include "GlobalSaveShape.hpp"
#include "MonoPeer.hpp"
#include "SaveTestSupport.hpp"
#include "framework/save/SimpleSaves.hpp"

using namespace Corvane;
using savetest::LevelSave;

namespace {

// The suite compiles the peer program once, and each test then runs it on that test's own save
// file.
class SaveFileMono : public savetest::SaveTest {
protected:
    // Without mono nothing is created and folder_ stays empty, which TearDownTestSuite checks. The
    // process id in the folder name keeps test processes running side by side apart. A failed
    // compile isn't reported here: exe_ stays empty and SetUp fails each test with the stored
    // error text.
    static void SetUpTestSuite() {
        if (!monopeer::Available()) return;
        folder_ = (std::filesystem::temp_directory_path() / ("holdout-save-peer-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(folder_);
        exe_ = monopeer::Compile(folder_, &compileError_);
    }
    static void TearDownTestSuite() {
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    void SetUp() override {
        SaveTest::SetUp();
        // The skip returns from SetUp, so a machine without mono never reaches the check of exe_,
        // which would fail there.
        if (!monopeer::Available()) GTEST_SKIP() << "mono is not installed (scripts/deps.sh installs it)";
        ASSERT_FALSE(exe_.empty()) << compileError_;
    }
    // SavePath() lies in the folder that SaveTest::SetUp made the persistent data path, so the
    // peer and SaveController work on the same file.
    monopeer::Run Peer(const std::string& mode) { return monopeer::Execute({"mono", exe_, mode, SavePath()}, TempDir()); }

    struct Stored {
        bool restored;
        std::string json;  // as the peer prints it
    };
    // The records of the array as the peer printed them, by hash.
    static std::map<int32_t, Stored> Records(const std::string& printed, size_t* count) {
        std::map<int32_t, Stored> out;
        std::istringstream lines(printed);
        bool inArray = false;
        *count = 0;
        for (std::string line; std::getline(lines, line);) {
            // The trailing space matters: it keeps the "saveObjectsList" header from being taken
            // for the array's.
            if (line.starts_with("saveObjects ")) {
                inArray = true;
                continue;
            }
            // The list's lines follow the array's and would otherwise be counted as further
            // records.
            if (line.starts_with("saveObjectsList")) break;
            if (!inArray) continue;
            // Empty places and repeated hashes are counted too, so the count can be larger than
            // the map.
            ++*count;
            std::istringstream words(line);
            std::string index, hashWord, restoredWord, flag, jsonWord;
            int32_t hash = 0;
            if (!(words >> index >> hashWord)) continue;
            if (hashWord == "null") {
                // An empty place has no hash, so it gets a key counted down from the largest
                // int32: an empty third place gets 0x7fffffff - 3 = 0x7ffffffc. Several empty
                // places thus stay separate entries.
                out[0x7fffffff - int32_t(*count)] = {false, "null place"};
                continue;
            }
            // For `0 hash 7 restored False json "{}"` the index and the word "hash" are already
            // read; this takes 7, "restored", "False" and "json".
            words >> hash >> restoredWord >> flag >> jsonWord;
            std::string json;
            // The JSON may hold spaces, so the rest of the line is taken whole; substr(1) then
            // drops the space left after the word "json".
            std::getline(words, json);
            out[hash] = {flag == "True", json.substr(1)};
        }
        return out;
    }

    static std::string folder_, exe_, compileError_;
};
std::string SaveFileMono::folder_, SaveFileMono::exe_, SaveFileMono::compileError_;

TEST_F(SaveFileMono, TheFormatterReadsOurSaveFile) {
    SaveController::Init(0);
    SaveController::GetSaveObject<SimpleFloatSave>("audio")->SetValue(0.75f);
    // The title mixes three-byte UTF-8 characters with a four-byte one, which becomes a surrogate
    // pair in the run-time's UTF-16 strings.
    SaveController::GetSaveObject<LevelSave>("level")->title = "非洲之星 😀";
    SaveController::UpdateTime(3.5f);
    SaveController::MarkAsSaveIsRequired();
    SaveController::Save(false, true);
    // The peer opens the file from another process, so the write has to be finished first.
    SaveController::WaitForWrites();

    monopeer::Run run = Peer("read");
    ASSERT_EQ(run.status, 0) << run.err;
    // Everything the file holds, as our own reading of it prints it, is what the formatter found.
    engine::nrbf::ReadResult read = engine::nrbf::Read(FileBytes());
    ASSERT_TRUE(read.ok()) << read.error;
    std::string error;
    auto shape = globalsave::FromDocument(*read.document, &error);
    ASSERT_TRUE(shape) << error;
    // The whole text is compared, so the peer's printing and globalsave::Describe have to change
    // together.
    EXPECT_EQ(run.out, globalsave::Describe(*shape));
    // And it is what the container meant to write.
    EXPECT_NE(run.out.find("gameTime " + globalsave::Bits(3.5f) + "\n"), std::string::npos) << run.out;
    // 1527888204 is the name hash of "audio".
    EXPECT_NE(run.out.find("0 hash 1527888204 restored True json \"{\\\"value\\\":0.75}\"\n"), std::string::npos)
        << run.out;
    // Two additions to a run-time List give capacity 4 and version 2. The "= saveObjects" lines
    // show that the list refers to the array's own objects, not to copies.
    EXPECT_NE(run.out.find("saveObjectsList 2 capacity 4 version 2\n0 = saveObjects 0\n1 = saveObjects 1\n"),
              std::string::npos)
        << run.out;
    // live and flushes are not named in LevelSave's JSON macro, so just these three fields are
    // stored; level stays 1 because live is 0.
    EXPECT_NE(run.out.find(globalsave::Escaped(std::string(R"({"level":1,"stars":[],"title":"非洲之星 😀"})"))),
              std::string::npos)
        << run.out;
}

TEST_F(SaveFileMono, AFormatterFileLoadsInOurContainerAndKeepsWhatWasNotUsed) {
    // The peer has to write before Init, which loads the file it finds.
    monopeer::Run written = Peer("write");
    ASSERT_EQ(written.status, 0) << written.err;
    size_t theirCount = 0;
    auto theirs = Records(written.out, &theirCount);

    SaveController::Init(0);
    EXPECT_FLOAT_EQ(SaveController::GameTime(), 1234.5f);
    EXPECT_EQ(SaveController::LastExitTime().kind, engine::nrbf::DateTimeKind::Utc);
    EXPECT_NE(written.out.find("lastExitTime " + std::to_string(SaveController::LastExitTime().ticks) + " Utc"),
              std::string::npos);
    auto audio = SaveController::GetSaveObject<SimpleFloatSave>("audio");
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->Value(), 0.5f) << "the formatter's record for \"audio\" is found by our name hash";
    audio->SetValue(0.25f);
    SaveController::Save(true, true);
    SaveController::WaitForWrites();

    monopeer::Run reread = Peer("read");
    ASSERT_EQ(reread.status, 0) << reread.err;
    size_t ourCount = 0;
    auto ours = Records(reread.out, &ourCount);
    EXPECT_EQ(theirCount, 10u);
    EXPECT_EQ(ourCount, 7u) << "the three empty places are dropped";
    // Going through the formatter's records, not ours, makes a record that got lost on our side
    // fail the test.
    for (const auto& [hash, record] : theirs) {
        if (record.json == "null place") continue;
        auto it = ours.find(hash);
        ASSERT_NE(it, ours.end()) << hash;
        if (hash == 1527888204) {
            EXPECT_TRUE(it->second.restored);
            EXPECT_EQ(it->second.json, "\"{\\\"value\\\":0.25}\"");
        } else {
            // A record that no GetSaveObject call asked for is written back with its text
            // unchanged and its restored flag off.
            EXPECT_FALSE(it->second.restored) << hash;
            EXPECT_EQ(it->second.json, record.json) << hash << ": not asked for, so kept as the formatter wrote it";
        }
    }
    // The cast gives -2147483648, the hash looked for to show that a record found just in the list
    // was not taken over.
    EXPECT_EQ(ours.count(int32_t(0x80000000u)), 0u) << "the stored list is not a source of records";
}

TEST_F(SaveFileMono, AFileWithATextThatIsNotUtf8IsRefusedThereAndRepairedHere) {
    Corvane::GlobalSave root;
    root.saveObjects = {std::make_shared<SavedDataContainer>(NameHash("level"), R"({"title":"XX"})", false),
                        std::make_shared<SavedDataContainer>(7, R"({"value":3})", false)};
    // Both hold the same shared pointers, so each record is one object reached from two places.
    root.saveObjectsList = root.saveObjects;
    std::string bytes = SaveFile::Encode(root);
    // Four bytes replace four, so the string's length prefix in the file stays right. 0xC3 opens a
    // two-byte UTF-8 sequence, but 0x28 is "(" and no continuation byte, which makes the text
    // invalid.
    bytes.replace(bytes.find("\"XX\""), 4, "\"\xc3\x28\"");
    ASSERT_TRUE(engine::Files::WriteAtomic(SavePath(), bytes));
    EXPECT_NE(Peer("read").status, 0) << "the run-time's decoder refuses the text";

    SaveController::Init(0);
    // No WaitForWrites follows, so the test relies on this call having written the file when it
    // returns.
    SaveController::Save(true, false);
    monopeer::Run reread = Peer("read");
    ASSERT_EQ(reread.status, 0) << reread.err;
    // The unreadable text costs just its own record, which stays in the file with null for its
    // JSON; the record with hash 7 keeps its text.
    EXPECT_NE(reread.out.find("restored False json null"), std::string::npos) << reread.out;
    EXPECT_NE(reread.out.find("hash 7 restored False json \"{\\\"value\\\":3}\""), std::string::npos) << reread.out;
}

}  // namespace
