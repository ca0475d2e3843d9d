#include <cmath>
#include <functional>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "GlobalSaveShape.hpp"
#include "engine/storage/Nrbf.hpp"

namespace nrbf = engine::nrbf;
using globalsave::GlobalSave;
using globalsave::MakeRecord;

namespace {

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened gives an
// empty string, which the reader refuses as a stream.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(HOLDOUT_STORAGE_TEST_DATA) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Written by Mono's binary formatter: a root whose four records sit in both the array and the list,
// the last with a null text.
std::string MonoStream() { return ReadFixture("globalsave-mono.bin"); }

// Uses EXPECT throughout, as ASSERT does not compile in a function that returns a value. That is
// why read.ok() is asked again before the document is touched, and why a failure hands back a
// default save instead of stopping.
GlobalSave RoundTrip(const GlobalSave& save) {
    nrbf::WriteResult written = nrbf::Write(globalsave::ToDocument(save));
    EXPECT_TRUE(written.ok()) << written.error;
    nrbf::ReadResult read = nrbf::Read(written.bytes);
    EXPECT_TRUE(read.ok()) << read.error << " at " << read.offset;
    std::string error;
    auto back = read.ok() ? globalsave::FromDocument(*read.document, &error) : std::nullopt;
    EXPECT_TRUE(back) << error;
    return back.value_or(GlobalSave{});
}

size_t Occurrences(const std::string& haystack, const std::string& needle) {
    size_t n = 0;
    // Moves on by one byte after a hit, so overlapping matches count too: "aa" is found twice in
    // "aaa".
    for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++n;
    return n;
}

// Hand-made streams for the reader's refusals.
struct Stream {
    // Each call appends here and returns the stream itself, so a test case reads as one chain of
    // records.
    std::string bytes;
    Stream& U8(int v) {
        bytes.push_back(char(v));
        return *this;
    }
    Stream& I32(int32_t v) {
        // Lowest byte first, as the format wants: 77 gives 4D 00 00 00 and -1 gives four times FF.
        // The cast to unsigned keeps the sign out of the shift.
        for (int i = 0; i < 4; ++i) bytes.push_back(char((uint32_t(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    Stream& Text(const std::string& s) {
        // The length is counted in bytes, so one Chinese character counts as 3. From 128 on, the
        // top bit would tell the reader that another length byte follows.
        U8(int(s.size()));  // short texts only
        bytes += s;
        return *this;
    }
    // Record kind 0, followed by the root's id, the header id -1 and the major and minor version.
    // The default root of 1 is why the cases give their main object id 1.
    Stream& Header(int32_t root = 1, int32_t major = 1) { return U8(0).I32(root).I32(-1).I32(major).I32(0); }
    Stream& Library(int32_t id) { return U8(12).I32(id).Text("Lib"); }
    // A class of the run-time's library with one member of the given kind (and its extra byte).
    Stream& OneMemberClass(int32_t id, int binaryType, int extra = -1) {
        // Kind 4 carries no library id. The member's value is not written either, so a caller that
        // needs one appends it.
        U8(4).I32(id).Text("C").I32(1).Text("m").U8(binaryType);
        // Some member types need a further byte, such as type 0, which names its primitive; -1
        // leaves it out.
        if (extra >= 0) U8(extra);
        return *this;
    }
    // Writes the head of the array only; its items must follow as records of their own.
    Stream& ObjectArray(int32_t id, int32_t length) { return U8(16).I32(id).I32(length); }
    Stream& End() { return U8(11); }
};

}  // namespace

TEST(NrbfRunTimeStream, ReadsTheFormattersOwnOutput) {
    nrbf::ReadResult read = nrbf::Read(MonoStream());
    ASSERT_TRUE(read.ok()) << read.error;
    std::string error;
    auto save = globalsave::FromDocument(*read.document, &error);
    ASSERT_TRUE(save) << error;
    EXPECT_EQ(save->gameTime, 1.5f);
    EXPECT_EQ(save->lastExitTime, (nrbf::DateTime{638454096000000000, nrbf::DateTimeKind::Local}));
    EXPECT_EQ(save->lastFlushTime, 2.0f);
    EXPECT_EQ(save->time, 3.0f);
    ASSERT_EQ(save->saveObjects->size(), 4u);
    const auto& records = *save->saveObjects;
    EXPECT_EQ(records[0]->hash, 7);
    EXPECT_EQ(records[1]->json, "{\"v\":1}");
    EXPECT_TRUE(records[1]->restored);
    // A null text has to stay apart from an empty one.
    EXPECT_FALSE(records[3]->json.has_value());
    ASSERT_EQ(save->list->size(), 4u);
    // Compares the pointers, not the contents, so equal copies would fail.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ((*save->list)[i], records[i]) << "the list shares the array's records";
    EXPECT_EQ(save->listCapacity, 4);
    EXPECT_EQ(save->listVersion, 4);
}

// Stricter than the round trips below, which would accept any layout our own reader understands:
// here record order, object ids and layouts must match the formatter byte for byte.
TEST(NrbfRunTimeStream, WriterLaysOutTheSameBytes) {
    std::string mono = MonoStream();
    auto save = globalsave::FromDocument(*nrbf::Read(mono).document, nullptr);
    ASSERT_TRUE(save);
    nrbf::WriteResult written = nrbf::Write(globalsave::ToDocument(*save));
    ASSERT_TRUE(written.ok()) << written.error;
    EXPECT_EQ(globalsave::FirstDifference(written.bytes, mono), "");
}

TEST(NrbfRoundTrip, KeepsEveryShapeOfTheRoot) {
    // Makes a save with a single record whose text has the given length in bytes.
    auto withText = [](size_t bytes) {
        GlobalSave s;
        s.saveObjects = {{MakeRecord(1, std::string(bytes, 'a'), true)}};
        return s;
    };
    // Puts a real record straight after the nulls. A run counted wrongly by one would move that
    // record or leave the array with the wrong length. The list holds the same record again.
    auto withNulls = [](size_t run) {
        GlobalSave s;
        s.saveObjects.emplace(run, nullptr);
        s.saveObjects->push_back(MakeRecord(5, "{}", false));
        s.list = {{(*s.saveObjects)[run]}};
        s.listCapacity = int32_t(run);
        return s;
    };
    struct Case {
        const char* name;
        GlobalSave save;
    };
    GlobalSave shared = globalsave::Sample(3);
    shared.list->push_back(MakeRecord(-7, "{\"名字\":\"非洲之星\"}", true));  // only in the list
    shared.list->push_back(nullptr);
    shared.listCapacity = 8;
    GlobalSave times;
    // NaN, minus zero and infinity are values that a detour through text or a plain comparison
    // could lose.
    times.gameTime = std::numeric_limits<float>::quiet_NaN();
    times.lastFlushTime = -0.0f;
    times.time = std::numeric_limits<float>::infinity();
    // The largest tick count goes with the fourth date kind; the other three have a test of their
    // own below.
    times.lastExitTime = {nrbf::DateTime::MaxTicks, nrbf::DateTimeKind::LocalAmbiguousDst};
    // Array and list are present but hold nothing, which must not come back as the null ones of a
    // default save.
    GlobalSave empty;
    empty.saveObjects.emplace();
    empty.list.emplace();
    // The sizes sit on the edges of the encoding. A length prefix holds 7 bits per byte: 127 is
    // the last to fit in one, 128 becomes 80 01, and 16384 becomes 80 80 01. A single null has its
    // own record, a run of up to 255 fits a one-byte count, and 256 is the first to need the
    // four-byte count.
    std::vector<Case> cases = {
        {"null array and list", GlobalSave{}},
        {"empty array and list", empty},
        {"records shared and not", shared},
        {"odd floats and the last date", times},
        {"empty text", withText(0)},
        {"one-byte length prefix", withText(127)},
        {"two-byte length prefix", withText(128)},
        {"three-byte length prefix", withText(16384)},
        {"one null", withNulls(1)},
        {"two nulls", withNulls(2)},
        {"255 nulls", withNulls(255)},
        {"256 nulls", withNulls(256)},
        {"300 nulls", withNulls(300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Text is compared because NaN is not equal to itself, and because minus zero equals zero,
        // so a lost sign would pass a comparison of floats.
        EXPECT_EQ(globalsave::Describe(RoundTrip(c.save)), globalsave::Describe(c.save));
    }
}

TEST(NrbfRoundTrip, UTCAndUnspecifiedKindsSurvive) {
    // The kind shares one 64-bit value with the ticks, in its top two bits, so a slip in packing
    // would change one or the other.
    for (auto kind : {nrbf::DateTimeKind::Unspecified, nrbf::DateTimeKind::Utc, nrbf::DateTimeKind::Local}) {
        GlobalSave s;
        s.lastExitTime = {638454114151234567, kind};
        EXPECT_EQ(RoundTrip(s).lastExitTime, s.lastExitTime);
    }
}

TEST(NrbfWriter, WritesSharedTextsAndLayoutsOnce) {
    // Record 7 gets the text of record 3, so that the count below shows whether the writer stores
    // it a second time.
    GlobalSave save = globalsave::Sample(40);
    (*save.saveObjects)[7]->json = (*save.saveObjects)[3]->json;
    nrbf::WriteResult written = nrbf::Write(globalsave::ToDocument(save));
    ASSERT_TRUE(written.ok());
    // Member names stand in the stream with the first object of a class; later ones refer back to
    // that layout by id.
    EXPECT_EQ(Occurrences(written.bytes, "<Restored>k__BackingField"), 1u) << "one layout for 40 records";
    EXPECT_EQ(Occurrences(written.bytes, *(*save.saveObjects)[3]->json), 1u);
    nrbf::Document doc = *nrbf::Read(written.bytes).document;
    const nrbf::ClassObject* root = doc.ClassAt(*doc.root());
    const nrbf::ArrayObject* array = doc.ArrayAt(*root->Find("saveObjects"));
    // Compares the two references rather than the texts they lead to.
    EXPECT_EQ(*doc.ClassAt(array->items[3])->Find("json"), *doc.ClassAt(array->items[7])->Find("json"))
        << "both records refer to the one text object";
}

TEST(NrbfWriter, RefusesWhatItCannotWrite) {
    // The three layouts have one member each: an Int32, a plain object, and a class type that
    // names no library.
    auto info = std::make_shared<nrbf::ClassInfo>(
        nrbf::ClassInfo{"C", "", {{"n", nrbf::Type::Primitive(nrbf::PrimitiveType::Int32)}}});
    auto objectInfo = std::make_shared<nrbf::ClassInfo>(nrbf::ClassInfo{"C", "", {{"o", nrbf::Type::Object()}}});
    auto noLibrary =
        std::make_shared<nrbf::ClassInfo>(nrbf::ClassInfo{"C", "", {{"o", nrbf::Type::Class("D", "")}}});
    struct Case {
        const char* name;
        std::function<void(nrbf::Document&)> build;
        const char* error;
    };
    // Each case builds its fault into an empty document. The dangling reference points to object
    // 42 while the root is the sole object. The class type without a library is refused even
    // though its value is null, as the fault lies in the declared type.
    std::vector<Case> cases = {
        {"no root", [](nrbf::Document&) {}, "no root"},
        {"wrong primitive", [&](nrbf::Document& d) { d.SetRoot(d.AddClass(info, {1.5f})); }, "C.n: expected a value of type Int32"},
        {"too few values", [&](nrbf::Document& d) { d.SetRoot(d.AddClass(info, {})); }, "0 values for 1 members"},
        {"primitive for an object", [&](nrbf::Document& d) { d.SetRoot(d.AddClass(objectInfo, {int32_t(3)})); },
         "a primitive value where an object is declared"},
        {"dangling reference", [&](nrbf::Document& d) { d.SetRoot(d.AddClass(objectInfo, {nrbf::Ref{42}})); },
         "which does not exist"},
        {"class type without library", [&](nrbf::Document& d) { d.SetRoot(d.AddClass(noLibrary, {nrbf::Null{}})); },
         "needs its library"},
        {"array of primitives",
         [](nrbf::Document& d) { d.SetRoot(d.AddArray(nrbf::Type::Primitive(nrbf::PrimitiveType::Int32), {int32_t(1)})); },
         "not supported"},
        {"date out of range",
         [](nrbf::Document& d) {
             auto dated = std::make_shared<nrbf::ClassInfo>(
                 nrbf::ClassInfo{"C", "", {{"d", nrbf::Type::Primitive(nrbf::PrimitiveType::DateTime)}}});
             // One tick below zero, the first value outside the range on the lower side.
             d.SetRoot(d.AddClass(dated, {nrbf::DateTime{-1, nrbf::DateTimeKind::Utc}}));
         },
         "date-time out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nrbf::Document doc;
        c.build(doc);
        nrbf::WriteResult written = nrbf::Write(doc);
        EXPECT_FALSE(written.ok());
        EXPECT_NE(written.error.find(c.error), std::string::npos) << written.error;
        // A refused write must not hand out the part it had already produced.
        EXPECT_TRUE(written.bytes.empty());
    }
}

TEST(NrbfWriter, RefusesWhatTheReaderWouldRefuse) {
    auto info = std::make_shared<nrbf::ClassInfo>(
        nrbf::ClassInfo{"C", "", {{"a", nrbf::Type::Object()}, {"b", nrbf::Type::Object()}}});
    // A root with two arrays of `items` strings each.
    auto build = [&](size_t items, std::string text = "t") {
        nrbf::Document d;
        std::vector<nrbf::Value> a, b;
        for (size_t i = 0; i < items; ++i) {
            // The number keeps the texts distinct, so that each one counts as an object of its
            // own.
            a.push_back(d.AddString(text + std::to_string(i)));
            // Nulls count as values but not as objects, which lets the two limits be reached
            // separately.
            b.push_back(nrbf::Null{});
        }
        nrbf::Ref ra = d.AddArray(nrbf::Type::String(), std::move(a));
        nrbf::Ref rb = d.AddArray(nrbf::Type::Object(), std::move(b));
        d.SetRoot(d.AddClass(info, {ra, rb}));
        return d;
    };
    struct Case {
        const char* name;
        nrbf::Document doc;
        nrbf::Limits limits;
        const char* error;  // none: written, and read back under the same limits
    };
    const nrbf::Limits small{.maxObjects = 13, .maxValues = 22, .maxMembers = 2, .maxDepth = 1};
    std::vector<Case> cases;
    cases.push_back({"exactly at every limit", build(10), small, nullptr});  // 3 + 10 objects; 2 + 10 + 10 values
    // This case and the two after it tighten one limit and leave the others at their defaults, so
    // the error can come from that limit alone: 14 objects against 13, then 22 values against 21,
    // then 2 members against 1.
    cases.push_back({"one object past", build(11), nrbf::Limits{.maxObjects = 13}, "more than 13 objects"});
    cases.push_back({"one value past", build(10), nrbf::Limits{.maxValues = 21}, "more than 21 values"});
    cases.push_back({"members past", build(1), nrbf::Limits{.maxMembers = 1}, "more than 1 members"});
    // C3 opens a two-byte character, but 28 is an ordinary bracket and cannot continue it.
    cases.push_back({"a text not UTF-8", build(2, "bad \xc3\x28"), {}, "array item 0 is not valid UTF-8"});
    {
        nrbf::Document d;
        // The byte FF does not occur in UTF-8 at all.
        auto badName = std::make_shared<nrbf::ClassInfo>(nrbf::ClassInfo{"C\xff", "", {}});
        d.SetRoot(d.AddClass(badName, {}));
        cases.push_back({"a class name not UTF-8", std::move(d), {}, "not valid UTF-8"});
    }
    // The default limits: 70,000 strings are more objects than the reader takes.
    cases.push_back({"a save past the default object limit", build(70000), {}, "more than 65536 objects"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nrbf::WriteResult written = nrbf::Write(c.doc, c.limits);
        if (!c.error) {
            ASSERT_TRUE(written.ok()) << written.error;
            // Reading under the very same limits shows that writer and reader count alike right at
            // the edge.
            nrbf::ReadResult read = nrbf::Read(written.bytes, c.limits);
            EXPECT_TRUE(read.ok()) << read.error;
            continue;
        }
        EXPECT_FALSE(written.ok());
        EXPECT_NE(written.error.find(c.error), std::string::npos) << written.error;
        // And the reader would indeed have refused it.
        nrbf::Limits loose = c.limits;
        // Lifts the three counts and leaves the depth alone, so that the writer can produce the
        // stream it has just refused.
        loose.maxObjects = loose.maxValues = loose.maxMembers = size_t{1} << 30;
        nrbf::WriteResult unbounded = nrbf::Write(c.doc, loose);
        // The cases with bad UTF-8 are still refused here, so they leave no bytes to try on the
        // reader.
        if (unbounded.ok()) {
            EXPECT_FALSE(nrbf::Read(unbounded.bytes, c.limits).ok());
        }
    }
}

TEST(NrbfReader, ReadsObjectsWrittenInPlace) {
    // A root whose members hold a string, a class and an array written inside it rather than after.
    Stream s;
    s.Header().Library(2);
    // A class record with id 1 and three members typed string, class and object. The two equal
    // numbers at the end differ in meaning: the first is the library of Inner, the type of c, and
    // the second is the library of Root itself.
    s.U8(5).I32(1).Text("Root").I32(3).Text("s").Text("c").Text("a").U8(1).U8(4).U8(2).Text("Inner").I32(2).I32(2);
    // From here on the member values follow in order, each as a full record where a reference
    // could have stood. The string gets id 3.
    s.U8(6).I32(3).Text("文");
    // Inner, with id 4, has one member of type 0, a primitive, of kind 8, an Int32; then come its
    // library and its value 77.
    s.U8(5).I32(4).Text("Inner").I32(1).Text("n").U8(0).U8(8).I32(2).I32(77);
    // A library record may stand in front of a value, so the reader has to take it in and still
    // treat the array as the value of a. The array's items are a reference to object 3 and a null.
    s.U8(12).I32(9).Text("Later").ObjectArray(5, 2).U8(9).I32(3).U8(10);
    s.End();
    nrbf::ReadResult read = nrbf::Read(s.bytes);
    ASSERT_TRUE(read.ok()) << read.error;
    const nrbf::Document& doc = *read.document;
    const nrbf::ClassObject* root = doc.ClassAt(*doc.root());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->info->library, "Lib");
    EXPECT_EQ(*doc.StringAt(*root->Find("s")), "文");
    EXPECT_EQ(std::get<int32_t>(*doc.ClassAt(*root->Find("c"))->Find("n")), 77);
    const nrbf::ArrayObject* array = doc.ArrayAt(*root->Find("a"));
    ASSERT_TRUE(array);
    // Both sides hold a reference, so this checks that they name the same object and not merely
    // the same text.
    EXPECT_EQ(array->items[0], *root->Find("s")) << "the reference lands on the string";
    EXPECT_TRUE(std::holds_alternative<nrbf::Null>(array->items[1]));
}

TEST(NrbfReader, EveryTruncationIsAnError) {
    std::string whole = MonoStream();
    // Starts at the empty prefix and stops one byte short of the whole, so even a stream that
    // lacks nothing but its end record must fail.
    for (size_t n = 0; n < whole.size(); ++n) {
        nrbf::ReadResult read = nrbf::Read(std::string_view(whole).substr(0, n));
        EXPECT_FALSE(read.ok()) << "prefix of " << n << " bytes";
        EXPECT_FALSE(read.error.empty());
        // The reported offset may not lie beyond the bytes that were passed in.
        EXPECT_LE(read.offset, n);
    }
}

TEST(NrbfReader, RefusesMalformedStreams) {
    struct Case {
        const char* name;
        Stream stream;
        const char* error;
        // Defaulted so that a case names limits only when it needs them, as the last two do.
        nrbf::Limits limits = {};
    };
    // Stops right after the head of the array with id 1, so each case can append the items, or the
    // lack of them, that it is about.
    auto array = [](int32_t length) { return Stream().Header().ObjectArray(1, length); };
    // Each array holds one item, and that item is the next array written in place, so the reader
    // goes one level deeper per array until the closing null.
    auto nested = [](int depth) {
        Stream s;
        s.Header();
        for (int i = 1; i <= depth; ++i) s.ObjectArray(i, 1);
        s.U8(10);
        return s.End();
    };
    // Several streams break off right after the bytes at fault, with no end record, so the
    // expected text has to name that fault and not the missing rest. In the null runs, 4 nulls do
    // not fit 3 places and a run of 0 fills none. The value budget of 150 is passed by two arrays
    // of 100 each, the object budget of 2 by the third array.
    std::vector<Case> cases = {
        {"no header", Stream().U8(5), "no header record"},
        {"another version", Stream().Header(1, 2).End(), "unsupported stream version 2.0"},
        {"unknown record", Stream().Header().U8(0x30), "unknown record kind 48"},
        {"method call", Stream().Header().U8(21), "record kind 21 is not supported"},
        {"primitive array", Stream().Header().U8(15).I32(1).I32(1).U8(8).I32(0), "record kind 15 is not supported"},
        {"null at top level", Stream().Header().U8(10), "record kind 10 is not supported"},
        {"root missing", Stream().Header(77).ObjectArray(1, 0).End(), "root object 77"},
        {"dangling reference", array(1).U8(9).I32(5).End(), "reference to object 5"},
        {"object defined twice", array(0).ObjectArray(1, 0).End(), "object 1 is defined twice"},
        {"object id 0", Stream().Header(0).ObjectArray(0, 0).End(), "object id 0"},
        {"library defined twice", Stream().Header().Library(2).Library(2), "library 2 is defined twice"},
        {"library never read", Stream().Header().U8(5).I32(1).Text("C").I32(0).I32(3), "library 3 has not been read"},
        {"layout never read", Stream().Header().U8(1).I32(1).I32(9), "class layout of object 9"},
        {"huge array", array(0x7FFFFFFF), "too many array items"},
        {"negative array", array(-1), "negative array items"},
        {"null run too long", array(3).U8(13).U8(4), "does not fit its array"},
        {"empty null run", array(3).U8(14).I32(0), "does not fit its array"},
        {"string past the end", Stream().Header().U8(6).I32(1).U8(100).Text("abc"), "runs past the end"},
        {"length prefix past 31 bits", Stream().Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F),
         "longer than five bytes"},
        {"too many members", Stream().Header().U8(4).I32(1).Text("C").I32(5000), "too many class members"},
        {"unsupported primitive", Stream().Header().OneMemberClass(1, 0, 5), "unsupported primitive type 5"},
        {"primitive array member", Stream().Header().OneMemberClass(1, 7, 8), "arrays of primitives"},
        {"unknown member type", Stream().Header().OneMemberClass(1, 9), "unknown member type 9"},
        {"date out of range",
         [] {
             Stream s;
             s.Header().OneMemberClass(1, 0, 13);
             // With the lowest byte first, seven times FF and then 3F make 0x3FFFFFFFFFFFFFFF. The
             // top two bits, the kind, are zero and all 62 tick bits are set, which is more than
             // MaxTicks.
             for (int i = 0; i < 7; ++i) s.U8(0xFF);
             return s.U8(0x3F).End();
         }(),
         "date-time out of range"},
        {"rectangular array", Stream().Header().U8(7).I32(1).U8(2), "single-dimension"},
        {"array of arrays", Stream().Header().U8(7).I32(1).U8(0).I32(1).I32(1).U8(5), "arrays of arrays"},
        {"null runs for a member", Stream().Header().OneMemberClass(1, 2).U8(13).U8(2), "record kind 13"},
        {"nested too deep", nested(40), "nested too deeply"},
        {"class name not UTF-8", Stream().Header().U8(4).I32(1).Text("C\xff").I32(0), "not valid UTF-8"},
        {"member name not UTF-8", Stream().Header().U8(4).I32(1).Text("C").I32(1).Text("\xc3\x28").U8(1), "not valid UTF-8"},
        {"library name not UTF-8", Stream().Header().U8(12).I32(2).Text("Lib\xe4\xb8"), "not valid UTF-8"},
        {"type name not UTF-8", Stream().Header().OneMemberClass(1, 3).Text("Sys\xc0\xaf"), "not valid UTF-8"},
        {"past the value budget", array(100).U8(14).I32(100).ObjectArray(2, 100), "more values than allowed",
         {.maxValues = 150}},
        {"past the object budget", array(2).ObjectArray(2, 0).ObjectArray(3, 0).End(), "more objects than allowed",
         {.maxObjects = 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nrbf::ReadResult read = nrbf::Read(c.stream.bytes, c.limits);
        EXPECT_FALSE(read.ok());
        // The text is checked as well as the refusal, since a stream could also be turned down for
        // some other reason and hide that the intended check is gone.
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    }
}
