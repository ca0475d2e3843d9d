// The reader trusts nothing: each count is checked against the limits and against the bytes left
// before anything is allocated for it, each id must be defined once, each library and class layout
// must be read before it is used, and each reference must land on an object of the stream.
#include <algorithm>
#include <unordered_map>

#include "NrbfBytes.hpp"
#include "NrbfFormat.hpp"
#include "engine/core/Utf8.hpp"
#include "engine/storage/Nrbf.hpp"

namespace engine::nrbf {
namespace {

using namespace format;

// Decodes a stream in one pass and then settles its references. ReadRecords() takes the top-level
// records and ReadObject() picks the reader for each; ReadMembers() and ReadItems() fill slots
// through ReadValue(), which calls ReadObject() again for objects written in place. Methods return
// false once Fail() has stored an error, and callers just pass that on. An instance serves one
// Run(), because the document is moved out at the end.
class Reader {
public:
    Reader(std::string_view bytes, const Limits& limits) : in_(bytes), limits_(limits) {}

    ReadResult Run() {
        ReadResult result;
        int32_t rootId = 0;
        // The order matters: the header supplies the root id, and references can be settled only
        // when every object has its index.
        if (ReadHeader(rootId) && ReadRecords() && Resolve()) {
            auto root = objects_.find(rootId);
            if (root == objects_.end()) {
                Fail("the root object " + std::to_string(rootId) + " is not in the stream");
            } else {
                doc_.SetRoot(Ref{root->second});
                result.document = std::move(doc_);
                return result;
            }
        }
        // The partly built document stays behind in the reader; a failed result carries only the
        // error and its offset.
        result.error = error_;
        result.offset = errorOffset_;
        return result;
    }

private:
    // A reference still to be settled: the owner's document index, the slot in it and the stream
    // id it names. Indexes are kept rather than pointers because the slots are moved into the
    // document after the reference is noted.
    struct Fixup {
        uint32_t object;
        size_t slot;
        int32_t id;
    };

    bool Fail(std::string message) {
        // The first error wins. The offset is the reader's position at that moment: the start of a
        // field that could not be read, or just past one whose value was refused.
        if (error_.empty()) {
            error_ = std::move(message);
            errorOffset_ = in_.offset();
        }
        return false;
    }
    bool Truncated() { return Fail("the stream ends in the middle of a record"); }

    bool U8(uint8_t& v) { return in_.U8(v) || Truncated(); }
    bool I32(int32_t& v) { return in_.I32(v) || Truncated(); }
    // A class, member, type or library name: the run-time resolves it, and cannot from bytes that are
    // not UTF-8 (its decoder refuses them).
    bool Name(std::string& s) {
        if (!Text(s)) return false;
        return Utf8::IsValid(s) || Fail("a class, member or library name is not valid UTF-8");
    }
    // Reads a string without checking its encoding. String objects come through here directly, so
    // their text may hold bytes that are not UTF-8, while Name() adds the check.
    bool Text(std::string& s) {
        switch (in_.LengthPrefixed(s)) {
            case ByteReader::StringStatus::Ok: return true;
            case ByteReader::StringStatus::BadPrefix: return Fail("a string length prefix is longer than five bytes");
            case ByteReader::StringStatus::Truncated: return Fail("a string runs past the end of the stream");
        }
        return false;
    }
    bool Count(int32_t& n, size_t max, const char* what) {
        if (!I32(n)) return false;
        // Tested before the cast to size_t, where -1 would turn into a huge number and be reported
        // as too many.
        if (n < 0) return Fail(std::string("negative ") + what);
        if (size_t(n) > max) return Fail(std::string("too many ") + what + ": " + std::to_string(n));
        return true;
    }
    // Claims room for `n` more values of the whole stream.
    bool Budget(size_t n) {
        // Written as a subtraction because values_ never passes the limit, so it cannot wrap,
        // whereas a sum could. With a limit of 100 and 90 claimed, 10 more fit and 11 do not.
        if (n > limits_.maxValues - values_) return Fail("the stream holds more values than allowed");
        values_ += n;
        return true;
    }

    bool ReadHeader(int32_t& rootId) {
        uint8_t record;
        int32_t headerId, major, minor;
        if (!U8(record)) return false;
        if (record != SerializedStreamHeader) return Fail("not a serialised object stream (no header record)");
        if (!I32(rootId) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
        if (major != MajorVersion || minor != MinorVersion)
            return Fail("unsupported stream version " + std::to_string(major) + "." + std::to_string(minor));
        return true;
    }

    // Reads until the end record; bytes after it are not looked at. Nulls and references make
    // sense only inside a slot, so at this level they are refused. The index of each object is
    // dropped here, since objects_ already maps its id.
    bool ReadRecords() {
        for (;;) {
            uint8_t record;
            if (!U8(record)) return false;
            switch (record) {
                case MessageEnd: return true;
                case BinaryLibrary:
                    if (!ReadLibrary()) return false;
                    break;
                case ClassWithId:
                case SystemClassWithMembersAndTypes:
                case ClassWithMembersAndTypes:
                case BinaryObjectString:
                case BinaryArray:
                case ArraySingleObject:
                case ArraySingleString: {
                    uint32_t index;
                    if (!ReadObject(record, 0, index)) return false;
                    break;
                }
                default: return Unsupported(record);
            }
        }
    }

    bool Unsupported(uint8_t record) {
        // Only chooses the wording: numbers above 17, except 21 and 22, are called unknown, and
        // the rest are called unsupported in this place.
        if (record > ArraySingleString && record != 21 && record != 22)
            return Fail("unknown record kind " + std::to_string(record));
        return Fail("record kind " + std::to_string(record) + " is not supported here");
    }

    bool ReadLibrary() {
        int32_t id;
        std::string name;
        if (!I32(id) || !Name(name)) return false;
        // emplace() keeps the existing entry and reports false when the id is taken.
        if (!libraries_.emplace(id, std::move(name)).second)
            return Fail("library " + std::to_string(id) + " is defined twice");
        return true;
    }

    // Gives a new object its place in the document before its contents are read.
    bool Define(int32_t id, uint32_t& index) {
        if (id == 0) return Fail("object id 0");
        if (doc_.size() >= limits_.maxObjects) return Fail("the stream holds more objects than allowed");
        // An empty string object holds the place until the real contents replace it. Objects
        // nested inside then get later indexes: an outer object at 0 has its first nested one at
        // 1.
        index = doc_.Add(StringObject{}).index;
        if (!objects_.emplace(id, index).second) return Fail("object " + std::to_string(id) + " is defined twice");
        return true;
    }

    // The record byte has already been consumed by the caller. Depth is 0 for top-level records
    // and grows by one per object written in place, which bounds the recursion.
    bool ReadObject(uint8_t record, int depth, uint32_t& index) {
        if (depth > limits_.maxDepth) return Fail("objects are nested too deeply");
        switch (record) {
            case BinaryObjectString: {
                int32_t id;
                std::string text;
                if (!I32(id) || !Text(text) || !Define(id, index)) return false;
                *doc_.Get(Ref{index}) = StringObject{std::move(text)};
                return true;
            }
            case ClassWithId: return ReadClassWithId(depth, index);
            case SystemClassWithMembersAndTypes:
            case ClassWithMembersAndTypes: return ReadClassWithLayout(record == ClassWithMembersAndTypes, depth, index);
            case BinaryArray: return ReadBinaryArray(depth, index);
            case ArraySingleObject:
            case ArraySingleString: {
                int32_t id, length;
                if (!I32(id) || !Count(length, limits_.maxValues, "array items")) return false;
                Type element = record == ArraySingleObject ? Type::Object() : Type::String();
                return Define(id, index) && ReadItems(std::move(element), size_t(length), depth, index);
            }
        }
        return Unsupported(record);
    }

    bool ReadClassWithId(int depth, uint32_t& index) {
        int32_t id, layoutId;
        if (!I32(id) || !I32(layoutId)) return false;
        auto layout = layouts_.find(layoutId);
        if (layout == layouts_.end())
            return Fail("class layout of object " + std::to_string(layoutId) + " has not been read");
        // The layout is shared, not copied, so many objects of one class point at the same
        // ClassInfo.
        return Define(id, index) && ReadMembers(layout->second, depth, index);
    }

    bool ReadClassWithLayout(bool hasLibrary, int depth, uint32_t& index) {
        auto info = std::make_shared<ClassInfo>();
        int32_t id, count;
        if (!I32(id) || !Name(info->name)) return false;
        // Each member takes at least a name byte and a type byte.
        if (!Count(count, std::min(limits_.maxMembers, in_.remaining() / 2), "class members")) return false;
        info->members.resize(size_t(count));
        for (MemberInfo& m : info->members)
            if (!Name(m.name)) return false;
        // The stream gives all the names, then all the kind bytes, then the extra details of the
        // members that need them, so the kinds must be held until the details arrive. For a
        // primitive and a class member the kinds are 0 and 4, followed by the primitive's number,
        // then the class name and library id.
        std::vector<uint8_t> kinds(static_cast<size_t>(count));
        for (uint8_t& k : kinds)
            if (!U8(k)) return false;
        for (size_t i = 0; i < kinds.size(); ++i)
            if (!ReadMemberType(kinds[i], info->members[i].type)) return false;
        if (hasLibrary && !LibraryName(info->library)) return false;
        if (!Define(id, index)) return false;
        // Registered before the members are read, because an object nested in them may already use
        // this layout. In a chain, node 1 can hold node 2 in place as a ClassWithId record naming
        // layout 1.
        layouts_.emplace(id, info);
        return ReadMembers(std::move(info), depth, index);
    }

    bool LibraryName(std::string& name) {
        int32_t id;
        if (!I32(id)) return false;
        auto it = libraries_.find(id);
        if (it == libraries_.end()) return Fail("library " + std::to_string(id) + " has not been read");
        name = it->second;
        return true;
    }

    // Reads whatever follows a kind byte: a primitive's number, a class name, a class name with a
    // library id, or nothing. A library named here must already have been read.
    bool ReadMemberType(uint8_t kind, Type& type) {
        switch (kind) {
            case uint8_t(BinaryType::Primitive): {
                uint8_t p;
                if (!U8(p)) return false;
                if (!IsSupported(p)) return Fail("unsupported primitive type " + std::to_string(p));
                type = Type::Primitive(PrimitiveType(p));
                return true;
            }
            case uint8_t(BinaryType::String): type = Type::String(); return true;
            case uint8_t(BinaryType::Object): type = Type::Object(); return true;
            case uint8_t(BinaryType::ObjectArray): type = Type::ObjectArray(); return true;
            case uint8_t(BinaryType::StringArray): type = Type::StringArray(); return true;
            case uint8_t(BinaryType::SystemClass):
                type = Type::SystemClass({});
                return Name(type.className);
            case uint8_t(BinaryType::Class):
                type = Type::Class({}, {});
                return Name(type.className) && LibraryName(type.library);
            case uint8_t(BinaryType::PrimitiveArray): return Fail("arrays of primitives are not supported");
        }
        return Fail("unknown member type " + std::to_string(kind));
    }

    bool ReadMembers(std::shared_ptr<const ClassInfo> info, int depth, uint32_t index) {
        if (!Budget(info->members.size())) return false;
        // Filled locally and stored only when complete. Nested objects are added to the document
        // meanwhile, so the owner is fetched again by index at the end rather than held by
        // pointer.
        std::vector<Value> values(info->members.size());
        for (size_t i = 0; i < values.size(); ++i) {
            const Type& type = info->members[i].type;
            // A primitive is written bare, since the layout already tells its type. Any other
            // member starts with a record byte that says what fills the slot.
            if (type.kind == Type::Kind::Primitive) {
                if (!ReadPrimitive(type.primitive, values[i])) return false;
            } else {
                uint8_t record;
                if (!U8(record) || !ReadValue(record, depth, index, i, values[i])) return false;
            }
        }
        *doc_.Get(Ref{index}) = ClassObject{std::move(info), std::move(values)};
        return true;
    }

    bool ReadBinaryArray(int depth, uint32_t& index) {
        int32_t id, rank, length;
        uint8_t arrayType, kind;
        if (!I32(id) || !U8(arrayType)) return false;
        if (arrayType != Single) return Fail("only single-dimension, zero-based arrays are supported");
        if (!I32(rank)) return false;
        if (rank != 1) return Fail("only single-dimension arrays are supported");
        if (!Count(length, limits_.maxValues, "array items") || !U8(kind)) return false;
        // Refused here because ReadMemberType() would accept a primitive as a member's type.
        if (kind == uint8_t(BinaryType::Primitive)) return Fail("arrays of primitives are not supported");
        Type element;
        if (!ReadMemberType(kind, element)) return false;
        if (element.kind == Type::Kind::ObjectArray || element.kind == Type::Kind::StringArray)
            return Fail("arrays of arrays are not supported");
        return Define(id, index) && ReadItems(std::move(element), size_t(length), depth, index);
    }

    bool ReadItems(Type element, size_t length, int depth, uint32_t index) {
        if (!Budget(length)) return false;
        std::vector<Value> items;
        // An item outside a run of nulls takes at least one byte, so the bytes left bound the
        // reservation. A claimed length of a million with 20 bytes left reserves 20; runs of nulls
        // enlarge the list when they are read.
        items.reserve(std::min(length, in_.remaining()));
        while (items.size() < length) {
            uint8_t record;
            if (!U8(record)) return false;
            if (record == ObjectNullMultiple256 || record == ObjectNullMultiple) {
                int32_t count;
                if (record == ObjectNullMultiple256) {
                    uint8_t c;
                    if (!U8(c)) return false;
                    count = c;
                } else if (!I32(count)) {
                    return false;
                }
                // The loop condition keeps the subtraction from wrapping. With 7 of 10 items read,
                // a run of 3 fits and one of 4 does not; zero or negative runs are refused as
                // well.
                if (count < 1 || size_t(count) > length - items.size())
                    return Fail("a run of nulls does not fit its array");
                items.resize(items.size() + size_t(count));
                continue;
            }
            // The slot is made first so that ReadValue() can write into it and note its number.
            // Nested arrays have lists of their own, so the reference to this one stays valid
            // during the call.
            items.emplace_back();
            if (!ReadValue(record, depth, index, items.size() - 1, items.back())) return false;
        }
        *doc_.Get(Ref{index}) = ArrayObject{std::move(element), std::move(items)};
        return true;
    }

    // A value in a member or array slot: null, a reference, or an object written in place (possibly
    // after the library records it needs).
    bool ReadValue(uint8_t record, int depth, uint32_t owner, size_t slot, Value& out) {
        // Several libraries may come in a row, and after each the next record byte replaces the
        // old one. They go into the same table as top-level libraries, so a repeated id fails here
        // too.
        while (record == BinaryLibrary)
            if (!ReadLibrary() || !U8(record)) return false;
        switch (record) {
            case ObjectNull: out = Null{}; return true;
            case MemberReference: {
                int32_t id;
                if (!I32(id)) return false;
                // `out` keeps its initial value until Resolve() fills the slot.
                fixups_.push_back({owner, slot, id});
                return true;
            }
            case BinaryObjectString:
            case ClassWithId:
            case SystemClassWithMembersAndTypes:
            case ClassWithMembersAndTypes:
            case BinaryArray:
            case ArraySingleObject:
            case ArraySingleString: {
                uint32_t index;
                if (!ReadObject(record, depth + 1, index)) return false;
                out = Ref{index};
                return true;
            }
        }
        return Unsupported(record);
    }

    bool ReadPrimitive(PrimitiveType type, Value& out) {
        bool ok = true;
        switch (type) {
            case PrimitiveType::Boolean: {
                uint8_t b = 0;
                ok = in_.U8(b);
                // Any non-zero byte counts as true.
                out = b != 0;
                break;
            }
            case PrimitiveType::Int32: {
                int32_t v = 0;
                ok = in_.I32(v);
                out = v;
                break;
            }
            case PrimitiveType::Int64: {
                int64_t v = 0;
                ok = in_.I64(v);
                out = v;
                break;
            }
            case PrimitiveType::Single: {
                float v = 0;
                ok = in_.F32(v);
                out = v;
                break;
            }
            case PrimitiveType::Double: {
                double v = 0;
                ok = in_.F64(v);
                out = v;
                break;
            }
            case PrimitiveType::DateTime: {
                uint64_t raw = 0;
                if (!in_.U64(raw)) return Truncated();
                DateTime d{int64_t(raw & TicksMask), DateTimeKind(raw >> KindShift)};
                // The mask has cleared the top two bits, so the ticks cannot be negative and the
                // upper bound is the only one to test.
                if (d.ticks > DateTime::MaxTicks) return Fail("date-time out of range");
                out = d;
                break;
            }
        }
        // The cases that only set `ok` share this check; a short read turns into the usual error
        // even though `out` was given a zero.
        return ok || Truncated();
    }

    // References may point forward (the run-time writes them before the objects), so they are
    // settled once the whole stream has been read.
    bool Resolve() {
        for (const Fixup& f : fixups_) {
            auto it = objects_.find(f.id);
            if (it == objects_.end())
                return Fail("reference to object " + std::to_string(f.id) + ", which is not in the stream");
            nrbf::Object& owner = *doc_.Get(Ref{f.object});
            // Fixups are noted only while reading members or items, and those readers have
            // finished by now, so the owner is a class or an array and the slot lies within its
            // list.
            std::vector<Value>& slots = std::holds_alternative<ClassObject>(owner) ? std::get<ClassObject>(owner).values
                                                                                  : std::get<ArrayObject>(owner).items;
            slots[f.slot] = Ref{it->second};
        }
        return true;
    }

    ByteReader in_;
    Limits limits_;
    Document doc_;
    std::unordered_map<int32_t, uint32_t> objects_;  // stream id -> document index
    std::unordered_map<int32_t, std::string> libraries_;
    std::unordered_map<int32_t, std::shared_ptr<const ClassInfo>> layouts_;  // by the id of the object carrying it
    std::vector<Fixup> fixups_;
    // Slots claimed so far, class members and array items together, so many small objects count
    // against the same limit as one large array.
    size_t values_ = 0;
    std::string error_;
    size_t errorOffset_ = 0;
};

}  // namespace

// Strings are copied out of `bytes` as they are read, so the returned document does not depend on
// the buffer.
ReadResult Read(std::string_view bytes, const Limits& limits) { return Reader(bytes, limits).Run(); }

}  // namespace engine::nrbf
