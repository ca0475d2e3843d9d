// Our codec against the run-time's own binary formatter, on the save container's root record.
#include <fstream>

#include "EngineTest.hpp"
#include "GlobalSaveShape.hpp"
#include "MonoPeer.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/Nrbf.hpp"

namespace nrbf = engine::nrbf;
using globalsave::GlobalSave;
using globalsave::MakeRecord;

namespace {

// Compiles a helper program into the temporary folder for each test and runs it under mono. In
// mode "read" it opens a file we wrote, in mode "write" it makes one itself; both times it prints
// a description that must match Describe().
class MonoPeer : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A skip or a failed assertion in SetUp keeps the test body from running, so Peer() is not
        // reached without a compiled program.
        if (!monopeer::Available()) GTEST_SKIP() << "mono is not installed (scripts/deps.sh installs it)";
        std::string error;
        exe_ = monopeer::Compile(TempDir(), &error);
        ASSERT_FALSE(exe_.empty()) << error;
    }
    monopeer::Run Peer(const std::string& mode, const std::string& file) {
        return monopeer::Execute({"mono", exe_, mode, file}, TempDir());
    }
    std::string exe_;
};

// Compares line by line so that a failure names the first line that differs, not two huge texts.
void ExpectSameText(const std::string& ours, const std::string& theirs) {
    std::istringstream a(ours), b(theirs);
    std::string la, lb;
    for (int line = 1;; ++line) {
        // Both streams advance on each turn, even when one has already ended.
        bool moreA = bool(std::getline(a, la)), moreB = bool(std::getline(b, lb));
        if (!moreA && !moreB) return;
        // The flags matter when one text ends and the other goes on with an empty line: the two
        // strings can then be equal.
        if (la != lb || moreA != moreB) {
            // Cut to 300 bytes because a single record text can run to 17,000.
            ADD_FAILURE() << "line " << line << " differs\n ours:   " << la.substr(0, 300)
                          << "\n theirs: " << lb.substr(0, 300);
            return;
        }
    }
}

}  // namespace

TEST_F(MonoPeer, FormatterReadsWhatWeWrite) {
    // One save gathers the awkward shapes: two neighbouring nulls, a missing text beside an empty
    // one, a long text with characters outside ASCII, two records with equal texts and a record
    // added to the list alone.
    GlobalSave save = globalsave::Sample(40);
    (*save.saveObjects)[5] = nullptr;
    (*save.saveObjects)[6] = nullptr;
    (*save.saveObjects)[9] = MakeRecord(-1, std::nullopt, true);
    (*save.saveObjects)[10] = MakeRecord(0, "", false);
    (*save.saveObjects)[11] = MakeRecord(1, "{\"t\":\"" + std::string(17000, 'x') + "\",\"名\":\"非洲之星 😀\"}", true);
    (*save.saveObjects)[12]->json = (*save.saveObjects)[13]->json;
    save.list->push_back(MakeRecord(99, "{\"只在列表\":1}", false));
    save.listCapacity = 300;
    // The ticks end in 1234567, a fraction of a second down to the last 100 ns, so any rounding
    // would show.
    save.lastExitTime = {638454114151234567, nrbf::DateTimeKind::Local};

    std::string file = engine::Files::Join(TempDir(), "save");
    nrbf::WriteResult written = nrbf::Write(globalsave::ToDocument(save));
    ASSERT_TRUE(written.ok()) << written.error;
    ASSERT_TRUE(engine::Files::WriteAtomic(file, written.bytes));

    monopeer::Run run = Peer("read", file);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectSameText(globalsave::Describe(save), run.out);
}

TEST_F(MonoPeer, WeReadWhatTheFormatterWrites) {
    std::string file = engine::Files::Join(TempDir(), "save");
    monopeer::Run run = Peer("write", file);
    ASSERT_EQ(run.status, 0) << run.err;

    std::string bytes = engine::Files::Read(file, 1 << 20).bytes;
    nrbf::ReadResult read = nrbf::Read(bytes);
    // Fatal, because the document is dereferenced just below.
    ASSERT_TRUE(read.ok()) << read.error << " at " << read.offset;
    std::string error;
    auto save = globalsave::FromDocument(*read.document, &error);
    ASSERT_TRUE(save) << error;
    ExpectSameText(globalsave::Describe(*save), run.out);

    // Our writer lays the graph out as the formatter did; only the object ids may differ, as the
    // formatter leaves gaps in its numbering.
    EXPECT_EQ(nrbf::Write(globalsave::ToDocument(*save)).bytes.size(), bytes.size());
}
