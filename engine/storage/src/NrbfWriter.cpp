// The writer follows the run-time's own layout: the root first, then every object it refers to in the
// order first met (breadth first); strings inline where first met; a library record just before the
// first record that names it; each class layout in full once, later instances by the id of the first.
// Objects other than strings are always written by reference, so nothing nests deeper than a string
// inside its owner: the reader's depth limit is never reached.
#include <deque>
#include <limits>
#include <map>
#include <unordered_map>

#include "NrbfBytes.hpp"
#include "NrbfFormat.hpp"
#include "engine/core/Utf8.hpp"
#include "engine/storage/Nrbf.hpp"

namespace engine::nrbf {
namespace {

using namespace format;

// Turns an in-memory object graph into one binary stream and hands back either the bytes or an
// error text. Run seeds a queue with the root and drains it; writing one object's values gives ids
// to the objects they refer to and queues them, so the graph is discovered as it is written.
// Errors do not throw: the first one is kept in error_, the loops stop on it, and the partly
// written bytes are dropped. Object ids, library ids and known layouts are shared by the whole
// run, so each must be registered before it is referred to.
constexpr size_t kMaxLength = size_t(std::numeric_limits<int32_t>::max());
// Stands in for the declared type of array items. WriteValue looks no further at a type once it is
// not primitive, so one constant serves every element kind.
const Type kObject = Type::Object();

const char* PrimitiveName(PrimitiveType p) {
    switch (p) {
        case PrimitiveType::Boolean: return "Boolean";
        case PrimitiveType::Double: return "Double";
        case PrimitiveType::Int32: return "Int32";
        case PrimitiveType::Int64: return "Int64";
        case PrimitiveType::Single: return "Single";
        case PrimitiveType::DateTime: return "DateTime";
    }
    return "?";
}

// Names the slot of a failing value; built only when something fails.
struct Where {
    const ClassInfo* info = nullptr;  // a class member, or else an array item
    size_t slot = 0;
    std::string Text() const {
        return info ? info->name + "." + info->members[slot].name : "array item " + std::to_string(slot);
    }
};

// Good for a single Run, which moves the buffer out and leaves ids and counters used up. The
// document and limits are held by reference and must outlive it. ids_ is sized once here, so a Ref
// may index it only after doc_.Get has found its object.
class Writer {
public:
    Writer(const Document& doc, const Limits& limits) : doc_(doc), limits_(limits), ids_(doc.size(), 0) {}

    WriteResult Run() {
        WriteResult result;
        std::optional<Ref> root = doc_.root();
        if (!root || !doc_.Get(*root)) {
            result.error = "the document has no root object";
            return result;
        }
        out_.U8(SerializedStreamHeader);
        // The root gets id 1 here and becomes the first queue entry, so the loop below has
        // something to start from.
        out_.I32(Schedule(*root));
        out_.I32(HeaderId);
        out_.I32(MajorVersion);
        out_.I32(MinorVersion);
        // WriteObject may append to the queue while it is drained. It still ends on cyclic graphs,
        // because an object is queued only when it gets its id.
        while (!queue_.empty() && error_.empty()) {
            uint32_t index = queue_.front();
            queue_.pop_front();
            WriteObject(index);
        }
        out_.U8(MessageEnd);
        if (error_.empty())
            result.bytes = std::move(out_.bytes());
        else
            result.error = std::move(error_);
        return result;
    }

private:
    // Records the failure but does not unwind: callers must return or test error_ themselves.
    // Later messages are ignored, so the first cause is the one reported.
    void Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
    }

    // Hands out the id before the record exists, which lets a reference point forward to an object
    // written later. The caller must have checked that the object exists, as ids_ is indexed
    // without a test.
    int32_t Schedule(Ref ref) {
        int32_t& id = ids_[ref.index];
        if (id == 0) {
            id = NewObjectId();
            queue_.push_back(ref.index);
        }
        return id;
    }

    // What the reader would refuse is not written.
    int32_t NewObjectId() {
        // Counts before comparing, so exactly maxObjects are allowed: with a limit of 3 the third
        // passes and the fourth fails. Libraries draw from nextId_ too but are not counted here.
        if (++objects_ > limits_.maxObjects)
            Fail("more than " + std::to_string(limits_.maxObjects) + " objects, which the reader refuses");
        return nextId_++;
    }
    // Takes whole objects or arrays before their values are written. Nulls count one by one even
    // if they end up in one run record: 1000 null items count as 1000 values.
    void CountValues(size_t n) {
        values_ += n;
        if (values_ > limits_.maxValues)
            Fail("more than " + std::to_string(limits_.maxValues) + " values, which the reader refuses");
    }

    // Writes the library record at once if the name is new, so it must be called before the first
    // byte of the record that uses the id. Ids come from the same sequence as objects: a root with
    // id 1 from a library gives that library 2, and the next object 3.
    int32_t Library(const std::string& name) {
        auto it = libraries_.find(name);
        if (it != libraries_.end()) return it->second;
        int32_t id = nextId_++;
        libraries_.emplace(name, id);
        out_.U8(BinaryLibrary);
        out_.I32(id);
        LengthPrefixed(name);
        return id;
    }

    // Names and texts alike: the run-time's decoder refuses bytes that are not UTF-8.
    void LengthPrefixed(const std::string& text, const Where* where = nullptr) {
        if (text.size() > kMaxLength) return Fail("a string is longer than the stream can hold");
        if (!Utf8::IsValid(text))
            return Fail((where ? "the text of " + where->Text() : std::string("a name or text")) +
                        " is not valid UTF-8, which the run-time refuses");
        out_.LengthPrefixed(text);
    }

    // The result says whether the whole run is still free of errors, not just this type, so it
    // also stops a caller after an earlier failure. A Class falls through because it needs a name
    // as well as a library.
    bool CheckType(const Type& type, const std::string& where) {
        switch (type.kind) {
            case Type::Kind::Primitive:
                if (!IsSupported(uint8_t(type.primitive))) Fail(where + ": unsupported primitive type");
                break;
            case Type::Kind::Class:
                if (type.library.empty()) Fail(where + ": a class type needs its library");
                [[fallthrough]];
            case Type::Kind::SystemClass:
                if (type.className.empty()) Fail(where + ": a class type needs its name");
                break;
            default: break;
        }
        return error_.empty();
    }

    void WriteObject(uint32_t index) {
        // Dereferenced without a test because Run and WriteValue look an object up before
        // scheduling it.
        const nrbf::Object& object = *doc_.Get(Ref{index});
        int32_t id = ids_[index];
        if (const auto* c = std::get_if<ClassObject>(&object)) return WriteClass(id, *c);
        if (const auto* a = std::get_if<ArrayObject>(&object)) return WriteArray(id, *a);
        // Only a string that is itself the root gets here; other strings are written inside their
        // owner by WriteValue and never queued.
        const auto& s = std::get<StringObject>(object);
        out_.U8(BinaryObjectString);
        out_.I32(id);
        LengthPrefixed(s.text);
    }

    void WriteClass(int32_t id, const ClassObject& object) {
        const ClassInfo* info = object.info.get();
        if (!info) return Fail("a class object has no layout");
        // A mismatch must stop here, since the loop below pairs values with members by position.
        if (object.values.size() != info->members.size())
            return Fail(info->name + ": " + std::to_string(object.values.size()) + " values for " +
                        std::to_string(info->members.size()) + " members");
        CountValues(object.values.size());
        // Layouts are matched by the address of the ClassInfo, not its content, so two equal but
        // separate ones are both written in full. If object 1 carried the layout, object 5 sharing
        // it is written as ClassWithId, 5, 1.
        auto layout = layouts_.find(info);
        if (layout != layouts_.end()) {
            out_.U8(ClassWithId);
            out_.I32(id);
            out_.I32(layout->second);
        } else {
            WriteLayout(id, *info);
            if (!error_.empty()) return;
            layouts_.emplace(info, id);
        }
        for (size_t i = 0; i < object.values.size() && error_.empty(); ++i)
            WriteValue(info->members[i].type, object.values[i], Where{info, i});
    }

    void WriteLayout(int32_t id, const ClassInfo& info) {
        if (info.name.empty()) return Fail("a class layout has no name");
        if (info.members.size() > limits_.maxMembers)
            return Fail(info.name + ": more than " + std::to_string(limits_.maxMembers) +
                        " members, which the reader refuses");
        // Libraries go before the record that names them.
        std::map<std::string, int32_t> used;
        // Ids are collected first because Library may write a record of its own, which must not
        // land in the middle of this one.
        if (!info.library.empty()) used[info.library] = Library(info.library);
        for (const MemberInfo& m : info.members) {
            if (!CheckType(m.type, info.name + "." + m.name)) return;
            if (m.type.kind == Type::Kind::Class) used[m.type.library] = Library(m.type.library);
        }
        out_.U8(info.library.empty() ? SystemClassWithMembersAndTypes : ClassWithMembersAndTypes);
        out_.I32(id);
        LengthPrefixed(info.name);
        out_.I32(int32_t(info.members.size()));
        // Members are laid out in columns, not one after another: all names, then all type tags,
        // then the extra type details.
        for (const MemberInfo& m : info.members) LengthPrefixed(m.name);
        for (const MemberInfo& m : info.members) out_.U8(uint8_t(ToBinary(m.type.kind)));
        // Only some kinds add details here. For members of kinds Int32, String and Class this
        // writes a primitive code, nothing, then a class name with its library id.
        for (const MemberInfo& m : info.members) {
            if (m.type.kind == Type::Kind::Primitive) out_.U8(uint8_t(m.type.primitive));
            if (m.type.kind == Type::Kind::SystemClass || m.type.kind == Type::Kind::Class)
                LengthPrefixed(m.type.className);
            if (m.type.kind == Type::Kind::Class) out_.I32(used[m.type.library]);
        }
        if (!info.library.empty()) out_.I32(used[info.library]);
    }

    void WriteArray(int32_t id, const ArrayObject& array) {
        if (array.items.size() > kMaxLength) return Fail("an array is longer than the stream can hold");
        CountValues(array.items.size());
        const Type& element = array.element;
        if (!CheckType(element, "array element")) return;
        auto length = int32_t(array.items.size());
        switch (element.kind) {
            case Type::Kind::Object:
            case Type::Kind::String:
                out_.U8(element.kind == Type::Kind::Object ? ArraySingleObject : ArraySingleString);
                out_.I32(id);
                out_.I32(length);
                break;
            case Type::Kind::SystemClass:
            case Type::Kind::Class: {
                // Fetched before the array record starts, for the same reason as in WriteLayout.
                int32_t library = element.kind == Type::Kind::Class ? Library(element.library) : 0;
                out_.U8(BinaryArray);
                out_.I32(id);
                out_.U8(Single);
                out_.I32(1);  // rank
                out_.I32(length);
                out_.U8(uint8_t(ToBinary(element.kind)));
                LengthPrefixed(element.className);
                if (element.kind == Type::Kind::Class) out_.I32(library);
                break;
            }
            default: return Fail("arrays of primitives or of arrays are not supported");
        }
        // Advances by a whole run of nulls or by one item. For A, null, null, null, B it writes A,
        // one run of 3, then jumps to index 4 for B.
        for (size_t i = 0; i < array.items.size() && error_.empty();) {
            size_t run = 0;
            while (i + run < array.items.size() && std::holds_alternative<Null>(array.items[i + run])) ++run;
            if (run > 0) {
                WriteNullRun(run);
                i += run;
            } else {
                WriteValue(kObject, array.items[i], Where{nullptr, i});
                ++i;
            }
        }
    }

    // Picks the shortest form for a count of at least 1. 255 still fits the one-byte count; 256
    // would wrap to 0 there, so it takes the 32-bit form.
    void WriteNullRun(size_t count) {
        if (count == 1) {
            out_.U8(ObjectNull);
        } else if (count < 256) {
            out_.U8(ObjectNullMultiple256);
            out_.U8(uint8_t(count));
        } else {
            out_.U8(ObjectNullMultiple);
            out_.I32(int32_t(count));
        }
    }

    // The stored type must match exactly, with no conversion: an int64_t value in an Int32 member
    // fails even if it would fit.
    template <class T>
    void Primitive(const Value& value, const Where& where, PrimitiveType p, void (ByteWriter::*put)(T)) {
        if (const T* v = std::get_if<T>(&value)) return (out_.*put)(*v);
        Fail(where.Text() + ": expected a value of type " + PrimitiveName(p));
    }

    void WriteValue(const Type& type, const Value& value, const Where& where) {
        if (type.kind == Type::Kind::Primitive) {
            switch (type.primitive) {
                case PrimitiveType::Boolean:
                    if (const bool* b = std::get_if<bool>(&value)) return out_.U8(*b ? 1 : 0);
                    return Fail(where.Text() + ": expected a value of type Boolean");
                case PrimitiveType::Int32: return Primitive<int32_t>(value, where, type.primitive, &ByteWriter::I32);
                case PrimitiveType::Int64: return Primitive<int64_t>(value, where, type.primitive, &ByteWriter::I64);
                case PrimitiveType::Single: return Primitive<float>(value, where, type.primitive, &ByteWriter::F32);
                case PrimitiveType::Double: return Primitive<double>(value, where, type.primitive, &ByteWriter::F64);
                case PrimitiveType::DateTime: {
                    const DateTime* d = std::get_if<DateTime>(&value);
                    if (!d) return Fail(where.Text() + ": expected a value of type DateTime");
                    // Ticks and kind are packed into one 64-bit word below, so both are checked
                    // first: negative ticks would fill the high bits and garble the kind.
                    if (d->ticks < 0 || d->ticks > DateTime::MaxTicks || uint8_t(d->kind) > 3)
                        return Fail(where.Text() + ": date-time out of range");
                    return out_.U64(uint64_t(d->ticks) | (uint64_t(d->kind) << KindShift));
                }
            }
            return;
        }
        // Reached for class members only, one record per null; WriteArray has already taken the
        // nulls of arrays.
        if (std::holds_alternative<Null>(value)) return out_.U8(ObjectNull);
        const Ref* ref = std::get_if<Ref>(&value);
        if (!ref) return Fail(where.Text() + ": a primitive value where an object is declared");
        const nrbf::Object* object = doc_.Get(*ref);
        if (!object)
            return Fail(where.Text() + ": reference to object " + std::to_string(ref->index) + ", which does not exist");
        // A string is written where it is first met and gets its id there; later uses of the same
        // index become references. Equal text under another index is a separate object.
        if (const auto* s = std::get_if<StringObject>(object); s && ids_[ref->index] == 0) {
            int32_t id = ids_[ref->index] = NewObjectId();
            out_.U8(BinaryObjectString);
            out_.I32(id);
            LengthPrefixed(s->text, &where);
            return;
        }
        // A string's id is nonzero here, since the branch above took the unwritten ones. Anything
        // else is scheduled, and its record may still be to come.
        int32_t id = std::holds_alternative<StringObject>(*object) ? ids_[ref->index] : Schedule(*ref);
        out_.U8(MemberReference);
        out_.I32(id);
    }

    const Document& doc_;
    const Limits& limits_;
    ByteWriter out_;
    std::vector<int32_t> ids_;  // stream id per object; 0 until it is given one
    // Document indices of objects that have an id but no record yet.
    std::deque<uint32_t> queue_;
    int32_t nextId_ = 1;
    size_t objects_ = 0, values_ = 0;
    std::unordered_map<std::string, int32_t> libraries_;
    std::unordered_map<const ClassInfo*, int32_t> layouts_;  // layout -> id of the object written with it
    std::string error_;
};

}  // namespace

WriteResult Write(const Document& document, const Limits& limits) { return Writer(document, limits).Run(); }

}  // namespace engine::nrbf
