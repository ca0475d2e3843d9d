#pragma once
// The save container's root record as the tests and benchmarks build it, over the codec's object
// model, and the text form of it that the Mono peer (NrbfPeer.cs) prints too.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Nrbf.hpp"

namespace globalsave {

namespace nrbf = engine::nrbf;

// The library the peer is compiled as.
inline const std::string kLibrary = "Holdout, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline const std::string kRecordClass = "Corvane.SavedDataContainer";
// The element type stands in double brackets together with its library, so this name follows both
// kRecordClass and kLibrary when either changes.
inline const std::string kListClass = "System.Collections.Generic.List`1[[" + kRecordClass + ", " + kLibrary + "]]";

struct Record {
    int32_t hash = 0;
    // nullopt and an empty text are different values: the first is written as Null and described
    // as null, the second is a string object and described as a pair of quotes.
    std::optional<std::string> json;
    bool restored = false;
};
using RecordPtr = std::shared_ptr<Record>;  // one record may sit in both the array and the list

struct GlobalSave {
    std::optional<std::vector<RecordPtr>> saveObjects;  // null entries allowed
    std::optional<std::vector<RecordPtr>> list;         // the list's first _size items
    // Meaningful only beside a list: with a null list, neither this nor listVersion is written,
    // and FromDocument leaves both at 0.
    int32_t listCapacity = 0;                           // length of its _items array
    int32_t listVersion = 0;
    float gameTime = 0;
    nrbf::DateTime lastExitTime;
    float lastFlushTime = 0;
    float time = 0;
};

inline RecordPtr MakeRecord(int32_t hash, std::optional<std::string> json, bool restored) {
    return std::make_shared<Record>(Record{hash, std::move(json), restored});
}

inline nrbf::Document ToDocument(const GlobalSave& save) {
    using nrbf::PrimitiveType;
    using nrbf::Type;
    const Type recordArray = Type::Class(kRecordClass + "[]", kLibrary);  // a member holding the array
    const Type recordType = Type::Class(kRecordClass, kLibrary);         // the array's elements
    // All records share this one ClassInfo. AddClass below receives its values by position, so the
    // order hash, json, restored has to match in both places.
    auto recordInfo = std::make_shared<nrbf::ClassInfo>(nrbf::ClassInfo{
        kRecordClass,
        kLibrary,
        {{"hash", Type::Primitive(PrimitiveType::Int32)},
         {"json", Type::String()},
         {"<Restored>k__BackingField", Type::Primitive(PrimitiveType::Boolean)}}});
    auto listInfo = std::make_shared<nrbf::ClassInfo>(nrbf::ClassInfo{
        kListClass,
        "",
        {{"_items", recordArray},
         {"_size", Type::Primitive(PrimitiveType::Int32)},
         {"_version", Type::Primitive(PrimitiveType::Int32)}}});
    // The bracketed name is that of a C# auto-property's backing field. FromDocument looks members
    // up by these exact strings, so a name changed on one side only makes reading fail.
    auto rootInfo = std::make_shared<nrbf::ClassInfo>(nrbf::ClassInfo{
        "Corvane.GlobalSave",
        kLibrary,
        {{"saveObjects", recordArray},
         {"saveObjectsList", Type::SystemClass(kListClass)},
         {"gameTime", Type::Primitive(PrimitiveType::Single)},
         {"lastExitTime", Type::Primitive(PrimitiveType::DateTime)},
         {"lastFlushTime", Type::Primitive(PrimitiveType::Single)},
         {"<Time>k__BackingField", Type::Primitive(PrimitiveType::Single)}}});

    nrbf::Document doc;
    // Keyed by address, not content: two separate records with equal fields stay two objects,
    // while one record met twice stays one. The save owns the records throughout, so the addresses
    // remain valid.
    std::map<const Record*, nrbf::Ref> records;
    std::map<std::string, nrbf::Ref> texts;  // equal texts are written once
    auto record = [&](const RecordPtr& r) -> nrbf::Value {
        if (!r) return nrbf::Null{};
        if (auto it = records.find(r.get()); it != records.end()) return it->second;
        nrbf::Value json = nrbf::Null{};
        if (r->json) {
            // Looked up by content, unlike the records: two records that both hold "{}" lead to a
            // single AddString call and share its reference.
            auto t = texts.find(*r->json);
            if (t == texts.end()) t = texts.emplace(*r->json, doc.AddString(*r->json)).first;
            json = t->second;
        }
        // The new reference is remembered as it is returned, so meeting the same record again in
        // the list ends at the lookup above.
        return records[r.get()] = doc.AddClass(recordInfo, {r->hash, json, r->restored});
    };
    nrbf::Value array = nrbf::Null{}, list = nrbf::Null{};
    if (save.saveObjects) {
        std::vector<nrbf::Value> items;
        for (const RecordPtr& r : *save.saveObjects) items.push_back(record(r));
        array = doc.AddArray(recordType, std::move(items));
    }
    if (save.list) {
        // The backing array is as long as the capacity and padded with nulls: 3 items at capacity
        // 4 give four slots, the last null, with _size 3. A capacity below the item count is
        // raised to that count, so the loop stays within bounds.
        std::vector<nrbf::Value> items(size_t(std::max<int32_t>(save.listCapacity, int32_t(save.list->size()))),
                                       nrbf::Null{});
        for (size_t i = 0; i < save.list->size(); ++i) items[i] = record((*save.list)[i]);
        nrbf::Ref itemsRef = doc.AddArray(recordType, std::move(items));
        list = doc.AddClass(listInfo, {itemsRef, int32_t(save.list->size()), save.listVersion});
    }
    // The root goes in last because it needs the references made above. A collection that is
    // absent from the save is still passed, as Null, to keep the values in step with rootInfo.
    doc.SetRoot(doc.AddClass(rootInfo, {array, list, save.gameTime, save.lastExitTime, save.lastFlushTime, save.time}));
    return doc;
}

// Reads the root back; nullopt (with the reason) when the document does not have its shape.
inline std::optional<GlobalSave> FromDocument(const nrbf::Document& doc, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<GlobalSave> {
        if (error) *error = why;
        return std::nullopt;
    };
    const nrbf::ClassObject* root = doc.root() ? doc.ClassAt(*doc.root()) : nullptr;
    if (!root || root->info->name != "Corvane.GlobalSave") return fail("the root is not a GlobalSave");
    // Keyed by the object's index in the document, so two references to one object give the same
    // RecordPtr and the sharing survives a round trip.
    std::map<uint32_t, RecordPtr> shared;
    // The lambda returns nullptr both for a legitimate null entry and for a malformed record; this
    // flag tells them apart and is checked once both collections are read.
    bool ok = true;
    auto record = [&](const nrbf::Value& v) -> RecordPtr {
        if (std::holds_alternative<nrbf::Null>(v)) return nullptr;
        const nrbf::ClassObject* c = doc.ClassAt(v);
        // std::get_if yields nullptr when given a null pointer or a value of another type, so one
        // test below covers an absent member and a mistyped one.
        const int32_t* hash = c ? std::get_if<int32_t>(c->Find("hash")) : nullptr;
        const nrbf::Value* json = c ? c->Find("json") : nullptr;
        const bool* restored = c ? std::get_if<bool>(c->Find("<Restored>k__BackingField")) : nullptr;
        if (!hash || !json || !restored) {
            ok = false;
            return nullptr;
        }
        // Reached only after ClassAt found an object for v. Indexing the map inserts an empty
        // pointer for a new index, and the reference r lets the code below fill that entry in
        // place.
        RecordPtr& r = shared[std::get<nrbf::Ref>(v).index];
        if (!r) {
            // Where StringAt returns no text the record keeps nullopt, not an empty string.
            const std::string* text = doc.StringAt(*json);
            r = MakeRecord(*hash, text ? std::optional<std::string>(*text) : std::nullopt, *restored);
        }
        return r;
    };
    GlobalSave save;
    const nrbf::Value* array = root->Find("saveObjects");
    const nrbf::Value* list = root->Find("saveObjectsList");
    const float* gameTime = std::get_if<float>(root->Find("gameTime"));
    const nrbf::DateTime* exit = std::get_if<nrbf::DateTime>(root->Find("lastExitTime"));
    const float* flush = std::get_if<float>(root->Find("lastFlushTime"));
    const float* time = std::get_if<float>(root->Find("<Time>k__BackingField"));
    if (!array || !list || !gameTime || !exit || !flush || !time) return fail("a GlobalSave member is missing");
    save.gameTime = *gameTime;
    save.lastExitTime = *exit;
    save.lastFlushTime = *flush;
    save.time = *time;
    // If the member does not lead to an array, saveObjects stays nullopt, which differs from an
    // array with no entries.
    if (const nrbf::ArrayObject* a = doc.ArrayAt(*array)) {
        save.saveObjects.emplace();
        for (const nrbf::Value& v : a->items) save.saveObjects->push_back(record(v));
    }
    if (const nrbf::ClassObject* l = doc.ClassAt(*list)) {
        const nrbf::ArrayObject* items = l->Find("_items") ? doc.ArrayAt(*l->Find("_items")) : nullptr;
        const int32_t* size = std::get_if<int32_t>(l->Find("_size"));
        const int32_t* version = std::get_if<int32_t>(l->Find("_version"));
        // An _size outside 0 to the array's length is refused before it is used as an index. With
        // four slots and _size 3, three records are read and the fourth slot counts only towards
        // the capacity.
        if (!items || !size || !version || *size < 0 || size_t(*size) > items->items.size())
            return fail("the list is malformed");
        save.list.emplace();
        for (int32_t i = 0; i < *size; ++i) save.list->push_back(record(items->items[size_t(i)]));
        save.listCapacity = int32_t(items->items.size());
        save.listVersion = *version;
    }
    // Tested late because the record lambda cannot leave the function itself; a save with a bad
    // record is dropped whole.
    if (!ok) return fail("a record is malformed");
    return save;
}

// "" when equal, else where two byte strings first differ (a readable failure message for streams).
inline std::string FirstDifference(const std::string& a, const std::string& b) {
    if (a == b) return "";
    // Stops at the end of the shorter string, so when one is a prefix of the other its length is
    // reported: "abc" against "abcd" differs first at byte 3.
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at byte " +
           std::to_string(i);
}

// Prints the float's bit pattern, so 1.0f becomes 3f800000. This avoids decimal formatting rules
// that differ between languages and keeps 0 and -0 apart.
inline std::string Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    char text[16];
    std::snprintf(text, sizeof text, "%08x", u);
    return text;
}

// The text with '"' and '\' escaped and every UTF-16 unit outside printable ASCII as \uXXXX.
inline std::string Escaped(const std::optional<std::string>& text) {
    // Left unquoted, so a missing text cannot be confused with the text "null", which comes out in
    // quotes.
    if (!text) return "null";
    std::string out = "\"";
    auto unit = [&](uint32_t u) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "\\u%04x", u);
        out += hex;
    };
    // Read as unsigned because a plain char may be signed, and bytes above 0x7F would then widen
    // to huge values and break the range tests.
    const auto* s = reinterpret_cast<const unsigned char*>(text->data());
    for (size_t i = 0, n = text->size(); i < n;) {
        uint32_t c = s[i];
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (extra) c &= 0x3F >> extra;
        // The bound on n keeps a sequence cut off at the end of the text from reading past it; i
        // then moves beyond n and the outer loop ends.
        for (int k = 1; k <= extra && i + size_t(k) < n; ++k) c = (c << 6) | (s[i + size_t(k)] & 0x3F);
        i += size_t(extra) + 1;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c >= 0x20 && c <= 0x7E) {
            out += char(c);
        } else if (c >= 0x10000) {
            // Above 0xFFFF a character takes two UTF-16 units. U+1F600 leaves 0xF600 after the
            // subtraction, which splits into d83d and de00.
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    return out + "\"";
}

inline std::string Describe(const GlobalSave& save) {
    // The index is masked to 0..3, so the table needs four entries; values 2 and 3 both print as
    // Local.
    static const char* kinds[] = {"Unspecified", "Utc", "Local", "Local"};
    auto record = [](const RecordPtr& r) {
        if (!r) return std::string("null");
        return "hash " + std::to_string(r->hash) + " restored " + (r->restored ? "True" : "False") + " json " +
               Escaped(r->json);
    };
    std::string o;
    o += "gameTime " + Bits(save.gameTime) + "\n";
    o += "lastExitTime " + std::to_string(save.lastExitTime.ticks) + " " + kinds[int(save.lastExitTime.kind) & 3] + "\n";
    o += "lastFlushTime " + Bits(save.lastFlushTime) + "\n";
    o += "Time " + Bits(save.time) + "\n";
    if (!save.saveObjects) {
        o += "saveObjects null\n";
    } else {
        o += "saveObjects " + std::to_string(save.saveObjects->size()) + "\n";
        for (size_t i = 0; i < save.saveObjects->size(); ++i)
            o += std::to_string(i) + " " + record((*save.saveObjects)[i]) + "\n";
    }
    if (!save.list) {
        o += "saveObjectsList null\n";
    } else {
        o += "saveObjectsList " + std::to_string(save.list->size()) + " capacity " + std::to_string(save.listCapacity) +
             " version " + std::to_string(save.listVersion) + "\n";
        for (size_t i = 0; i < save.list->size(); ++i) {
            const RecordPtr& r = (*save.list)[i];
            // Finds the first array slot holding the very same pointer, so equal but separate
            // records are printed in full. Null entries skip the search and print as null. A list
            // item 2 shared with slot 2 reads "2 = saveObjects 2".
            int shared = -1;
            for (size_t j = 0; r && save.saveObjects && j < save.saveObjects->size(); ++j)
                if ((*save.saveObjects)[j] == r) {
                    shared = int(j);
                    break;
                }
            o += std::to_string(i) + " " + (shared >= 0 ? "= saveObjects " + std::to_string(shared) : record(r)) + "\n";
        }
    }
    return o;
}

// A root as the game would write it: `count` records of a few hundred bytes each, all of them in
// both the array and the list (whose capacity has grown by doubling).
inline GlobalSave Sample(int count) {
    GlobalSave save;
    save.saveObjects.emplace();
    save.list.emplace();
    for (int i = 0; i < count; ++i) {
        std::string json = "{\"value\":" + std::to_string(i) + ",\"name\":\"存档" + std::to_string(i) +
                           "\",\"unlocked\":[1,2,3,5,8,13],\"level\":{\"index\":" + std::to_string(i % 7) +
                           ",\"stars\":3,\"best\":" + std::to_string(1000 + i * 37) + "}}";
        // The product wraps in unsigned arithmetic, where overflow is defined, before becoming
        // signed: i = 1 gives -1640531535. The multiplier is odd, so different i give different
        // hashes.
        auto r = MakeRecord(int32_t(uint32_t(i) * 2654435761u), json, i % 3 == 0);
        save.saveObjects->push_back(r);
        save.list->push_back(r);
    }
    // Starts at 4 even for an empty list; 5 records give 8 and 100 give 128.
    save.listCapacity = 4;
    while (save.listCapacity < count) save.listCapacity *= 2;
    save.listVersion = count;
    // This and the two other float values are exact in binary, so their bit patterns do not depend
    // on rounding.
    save.gameTime = 5321.25f;
    save.lastExitTime = {638454096000000000, nrbf::DateTimeKind::Local};
    save.lastFlushTime = 12.5f;
    save.time = 13.75f;
    return save;
}

}  // namespace globalsave
