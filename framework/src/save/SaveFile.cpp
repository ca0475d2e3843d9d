/*
 * Turns a GlobalSave into the bytes of an NRBF object graph and back. Encode builds the graph from
 * the inside out: texts and records first, then the two arrays, the list and the root, which
 * nrbf::Write turns into bytes. Decode goes the other way: it reads the graph, checks the root and
 * its layouts, then rebuilds the records from saveObjects; saveObjectsList is checked but its
 * contents are not loaded. Both directions share one set of class layouts. Failure is an empty
 * string or nullopt, with the reason in `error` when the caller passed one.
 */
#include "framework/save/SaveFile.hpp"

#include <algorithm>
#include <map>

#include "engine/core/Utf8.hpp"

namespace Corvane {
namespace {

namespace nrbf = engine::nrbf;

const std::string kRootClass = "Corvane.GlobalSave";
const std::string kRecordClass = "Corvane.SavedDataContainer";
// Auto-properties are stored under their backing fields.
const std::string kRestoredMember = "<Restored>k__BackingField";
const std::string kTimeMember = "<Time>k__BackingField";

// The class infos are shared pointers because every object added in Encode points at the layout of
// its class instead of carrying a copy. `recordArray` is the type of a member that holds an array,
// `recordElement` the type an array itself carries for its elements.
struct Layouts {
    std::shared_ptr<const nrbf::ClassInfo> root, list, record;
    nrbf::Type recordArray, recordElement;
};

// Built on the first call; C++ runs the initialiser of a local static once even when two threads
// arrive together.
const Layouts& L() {
    static const Layouts layouts = [] {
        using nrbf::PrimitiveType;
        using nrbf::Type;
        const std::string library(SaveFile::kLibrary);
        // The name of a generic class spells out its argument with the library it comes from, so a
        // change to kRecordClass or kLibrary changes the list's name as well.
        const std::string listClass = "System.Collections.Generic.List`1[[" + kRecordClass + ", " + library + "]]";
        Layouts l;
        l.recordArray = Type::Class(kRecordClass + "[]", library);
        l.recordElement = Type::Class(kRecordClass, library);
        // The order of members matters in all three layouts: Encode passes values to AddClass by
        // position, here hash, json, restored. Move a member and the matching value list has to
        // move with it.
        l.record = std::make_shared<nrbf::ClassInfo>(nrbf::ClassInfo{kRecordClass,
                                                                     library,
                                                                     {{"hash", Type::Primitive(PrimitiveType::Int32)},
                                                                      {"json", Type::String()},
                                                                      {kRestoredMember, Type::Primitive(PrimitiveType::Boolean)}}});
        // The library is empty because the list is a system class, which is also why the root
        // declares the member with Type::SystemClass.
        l.list = std::make_shared<nrbf::ClassInfo>(nrbf::ClassInfo{listClass,
                                                                   "",
                                                                   {{"_items", l.recordArray},
                                                                    {"_size", Type::Primitive(PrimitiveType::Int32)},
                                                                    {"_version", Type::Primitive(PrimitiveType::Int32)}}});
        l.root = std::make_shared<nrbf::ClassInfo>(nrbf::ClassInfo{kRootClass,
                                                                   library,
                                                                   {{"saveObjects", l.recordArray},
                                                                    {"saveObjectsList", Type::SystemClass(listClass)},
                                                                    {"gameTime", Type::Primitive(PrimitiveType::Single)},
                                                                    {"lastExitTime", Type::Primitive(PrimitiveType::DateTime)},
                                                                    {"lastFlushTime", Type::Primitive(PrimitiveType::Single)},
                                                                    {kTimeMember, Type::Primitive(PrimitiveType::Single)}}});
        return l;
    }();
    return layouts;
}

// The run-time resolves every class by its name and library: a stream whose layouts differ from the
// container's (a corrupted type name, say) does not load there, so it does not load here either.
bool SameLayout(const nrbf::ClassInfo& read, const nrbf::ClassInfo& expected) {
    return read.name == expected.name && read.library == expected.library && read.members == expected.members;
}

// Returns an empty string when the layouts match. The root goes first, since the later lookups
// rely on its members. Records are not looked at here: Decode checks each one as it meets it.
std::string LayoutError(const nrbf::Document& doc, const nrbf::ClassObject& root) {
    const Layouts& l = L();
    const std::string mismatch = "its class layouts are not those of the save container";
    if (!SameLayout(*root.info, *l.root)) return mismatch;
    // Null passes because it has no element type to compare; a missing member, or a value that
    // does not lead to an array, does not.
    auto arrayOfRecords = [&](const nrbf::Value* v) {
        const nrbf::ArrayObject* a = v ? doc.ArrayAt(*v) : nullptr;
        return (v && std::holds_alternative<nrbf::Null>(*v)) || (a && a->element == l.recordElement);
    };
    if (!arrayOfRecords(root.Find("saveObjects"))) return mismatch;
    const nrbf::Value* list = root.Find("saveObjectsList");
    if (list && !std::holds_alternative<nrbf::Null>(*list)) {
        const nrbf::ClassObject* c = doc.ClassAt(*list);
        if (!c || !SameLayout(*c->info, *l.list) || !arrayOfRecords(c->Find("_items"))) return mismatch;
    }
    return "";
}

// Gives nullptr both when the member is absent and when it holds another type, so one test by the
// caller covers both. The pointer leads into `object` and must not outlive it.
template <class T>
const T* Member(const nrbf::ClassObject& object, std::string_view name) {
    const nrbf::Value* value = object.Find(name);
    return value ? std::get_if<T>(value) : nullptr;
}

}  // namespace

std::string SaveFile::Encode(const GlobalSave& globalSave, std::string* error) {
    const Layouts& l = L();
    nrbf::Document doc;
    // Keyed by address, so identity counts and not content: a record found in both saveObjects and
    // saveObjectsList is written once with two references, while two containers with equal fields
    // stay two objects.
    std::map<const SavedDataContainer*, nrbf::Ref> records;  // written once, referred to after
    std::map<std::string, nrbf::Ref> texts;                  // equal texts too
    auto record = [&](const GlobalSave::Record& r) -> nrbf::Value {
        if (!r) return nrbf::Null{};
        if (auto it = records.find(r.get()); it != records.end()) return it->second;
        // No text and an empty text are kept apart: the first is written as Null, the second as a
        // string, and Decode tells them apart again.
        nrbf::Value json = nrbf::Null{};
        if (r->json) {
            auto t = texts.find(*r->json);
            if (t == texts.end()) t = texts.emplace(*r->json, doc.AddString(*r->json)).first;
            json = t->second;
        }
        return records[r.get()] = doc.AddClass(l.record, {r->hash, json, r->Restored});
    };
    std::vector<nrbf::Value> array;
    for (const auto& r : globalSave.saveObjects) array.push_back(record(r));
    const auto& live = globalSave.saveObjectsList;
    // The array is as long as the list's capacity, not its count, and the unused tail stays Null.
    // With a capacity of 8 and 3 live records it has 8 items, 5 of them Null, and `_size` below is
    // 3. A negative capacity is clamped to 0 before the cast, which would otherwise make it a huge
    // size; a capacity below the count gives way to the count.
    std::vector<nrbf::Value> items(std::max<size_t>(size_t(std::max(globalSave.listCapacity(), 0)), live.size()),
                                   nrbf::Null{});
    for (size_t i = 0; i < live.size(); ++i) items[i] = record(live[i]);
    // The arrays have to be added before the list and the root, which need their references.
    nrbf::Ref arrayRef = doc.AddArray(l.recordElement, std::move(array));
    nrbf::Ref itemsRef = doc.AddArray(l.recordElement, std::move(items));
    nrbf::Ref listRef = doc.AddClass(l.list, {itemsRef, int32_t(live.size()), globalSave.listVersion()});
    doc.SetRoot(doc.AddClass(l.root, {arrayRef, listRef, globalSave.gameTime, globalSave.lastExitTime,
                                      globalSave.lastFlushTime, globalSave.Time}));
    nrbf::WriteResult written = nrbf::Write(doc);
    if (!written.ok() && error) *error = written.error;
    return written.ok() ? std::move(written.bytes) : std::string();
}

std::optional<GlobalSave> SaveFile::Decode(std::string_view bytes, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<GlobalSave> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    nrbf::ReadResult read = nrbf::Read(bytes);
    if (!read.ok()) return fail(read.error + " at byte " + std::to_string(read.offset));
    const nrbf::Document& doc = *read.document;
    const nrbf::ClassObject* root = doc.root() ? doc.ClassAt(*doc.root()) : nullptr;
    // LayoutError would refuse a foreign root too; testing the name first gives that case its own
    // message.
    if (!root || root->info->name != kRootClass) return fail("the root is not a " + kRootClass);
    if (std::string why = LayoutError(doc, *root); !why.empty()) return fail(why);

    GlobalSave save;
    const float* gameTime = Member<float>(*root, "gameTime");
    const nrbf::DateTime* exit = Member<nrbf::DateTime>(*root, "lastExitTime");
    const float* flush = Member<float>(*root, "lastFlushTime");
    const float* time = Member<float>(*root, kTimeMember);
    const nrbf::Value* array = root->Find("saveObjects");
    // A missing saveObjects is an error, but one that holds Null is not: it gives a save with its
    // times set and no records.
    if (!gameTime || !exit || !flush || !time || !array) return fail("a member of " + kRootClass + " is missing");
    save.gameTime = *gameTime;
    save.lastExitTime = *exit;
    save.lastFlushTime = *flush;
    save.Time = *time;
    if (std::holds_alternative<nrbf::Null>(*array)) return save;
    const nrbf::ArrayObject* records = doc.ArrayAt(*array);
    if (!records) return fail("saveObjects is not an array");

    std::map<uint32_t, GlobalSave::Record> shared;  // one record met twice stays one record
    for (const nrbf::Value& v : records->items) {
        if (std::holds_alternative<nrbf::Null>(v)) {
            // Empty slots are kept, so the records after them keep their positions.
            save.saveObjects.push_back(nullptr);
            continue;
        }
        const nrbf::ClassObject* r = doc.ClassAt(v);
        if (!r || r->info->name != kRecordClass) return fail("an element of saveObjects is not a " + kRecordClass);
        if (!SameLayout(*r->info, *L().record)) return fail("a " + kRecordClass + " has another class layout");
        const int32_t* hash = Member<int32_t>(*r, "hash");
        const bool* restored = Member<bool>(*r, kRestoredMember);
        const nrbf::Value* json = r->Find("json");
        const std::string* text = json ? doc.StringAt(*json) : nullptr;
        // Null is a legal text; a value that is neither a string nor Null makes the whole load
        // fail.
        if (!hash || !restored || !json || (!text && !std::holds_alternative<nrbf::Null>(*json)))
            return fail("a " + kRecordClass + " is malformed");
        // The reference is to the map's own slot, empty on the first meeting and filled below. For
        // object indices 5, 7, 5 two containers are made, and the first and third elements share
        // one. An unreadable text is therefore logged once per record, however often the record
        // appears.
        GlobalSave::Record& record = shared[std::get<nrbf::Ref>(v).index];
        if (!record) {
            std::optional<std::string> json = text ? std::optional<std::string>(*text) : std::nullopt;
            // The run-time's decoder refuses such a text, and writing it back would make the whole
            // file unreadable there: the record starts from its defaults, the file is kept first.
            if (json && !engine::Utf8::IsValid(*json)) {
                save_detail::LogUnreadable(*hash, "its text is not valid UTF-8");
                json.reset();
                // Serializer::Serialize looks at this flag and copies the file aside before it
                // writes over it.
                save.keepFileBeforeWrite = true;
            }
            record = std::make_shared<SavedDataContainer>(*hash, std::move(json), *restored);
        }
        save.saveObjects.push_back(record);
    }
    return save;
}

}  // namespace Corvane
