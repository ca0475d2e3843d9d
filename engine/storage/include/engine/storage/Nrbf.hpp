#pragma once
// MS-NRBF, the run-time's binary object serialisation, in which the save container keeps its root.
// A small object model (classes with typed members, single-dimension arrays, strings), a writer that
// lays the graph out as the run-time's own formatter does, and a reader for untrusted bytes: every
// length and count is bounded, every reference checked, and anything outside the supported record
// kinds is an error, never a crash or an unbounded allocation. Both keep to the same Limits, so the
// reader takes back whatever the writer wrote.
//
// Text is UTF-8 on both sides, which the run-time's decoder checks strictly. The reader refuses a
// class, member, type or library name that is not valid UTF-8; a string object is read as its bytes
// are, for the caller to judge (Utf8::IsValid). The writer refuses any text that is not valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::nrbf {

// The primitives the save container's shapes use, with their numbers in the stream.
enum class PrimitiveType : uint8_t { Boolean = 1, Double = 6, Int32 = 8, Int64 = 9, Single = 11, DateTime = 13 };

// The two top bits of a date-time: the run-time keeps "local, in the repeated hour of a DST change" apart.
enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguousDst = 3 };

struct DateTime {
    static constexpr int64_t MaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
    int64_t ticks = 0;                                        // 100 ns steps since 0001-01-01
    DateTimeKind kind = DateTimeKind::Unspecified;
    bool operator==(const DateTime&) const = default;
};

// The declared type of a member or of an array's elements.
struct Type {
    enum class Kind : uint8_t { Primitive, String, Object, SystemClass, Class, ObjectArray, StringArray };
    Kind kind = Kind::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive only
    std::string className;                           // SystemClass and Class: the full type name
    std::string library;                             // Class: the name of its library

    static Type Primitive(PrimitiveType p) { return {Kind::Primitive, p, {}, {}}; }
    static Type String() { return {Kind::String, {}, {}, {}}; }
    static Type Object() { return {Kind::Object, {}, {}, {}}; }
    static Type SystemClass(std::string name) { return {Kind::SystemClass, {}, std::move(name), {}}; }
    static Type Class(std::string name, std::string lib) { return {Kind::Class, {}, std::move(name), std::move(lib)}; }
    static Type ObjectArray() { return {Kind::ObjectArray, {}, {}, {}}; }
    static Type StringArray() { return {Kind::StringArray, {}, {}, {}}; }
    bool operator==(const Type&) const = default;
};

// An object of a document, by its index.
struct Ref {
    uint32_t index = 0;
    bool operator==(const Ref&) const = default;
};
struct Null {
    bool operator==(const Null&) const = default;
};

// A member or element value: a primitive, null, or a reference to an object of the same document.
using Value = std::variant<Null, bool, int32_t, int64_t, float, double, DateTime, Ref>;

struct MemberInfo {
    std::string name;
    Type type;
    bool operator==(const MemberInfo&) const = default;
};

// The layout of one class, shared by all its instances: the first is written with it in full, the
// others refer to it.
struct ClassInfo {
    std::string name;     // full type name
    std::string library;  // empty: a class of the run-time's own library
    std::vector<MemberInfo> members;
    // Position of a member, or -1.
    int IndexOf(std::string_view member) const;
};

struct ClassObject {
    std::shared_ptr<const ClassInfo> info;
    std::vector<Value> values;  // one per member, in the order of info->members
    const Value* Find(std::string_view member) const;
};

// A single-dimension, zero-based array.
struct ArrayObject {
    Type element;
    std::vector<Value> items;
};

struct StringObject {
    std::string text;  // UTF-8
};

using Object = std::variant<ClassObject, ArrayObject, StringObject>;

// An object graph with a root. Values refer to objects by index, so one object can be referred to
// from several places (it is written once and referred to after).
class Document {
public:
    Ref Add(Object object);
    Ref AddString(std::string text) { return Add(StringObject{std::move(text)}); }
    Ref AddClass(std::shared_ptr<const ClassInfo> info, std::vector<Value> values) {
        return Add(ClassObject{std::move(info), std::move(values)});
    }
    Ref AddArray(Type element, std::vector<Value> items) { return Add(ArrayObject{std::move(element), std::move(items)}); }

    void SetRoot(Ref root) { root_ = root; }
    std::optional<Ref> root() const { return root_; }
    size_t size() const { return objects_.size(); }

    const Object* Get(Ref ref) const { return ref.index < objects_.size() ? &objects_[ref.index] : nullptr; }
    Object* Get(Ref ref) { return ref.index < objects_.size() ? &objects_[ref.index] : nullptr; }

    // The object a value refers to, when it is one of that kind; nullptr for null, primitives, other
    // kinds and dangling references.
    const ClassObject* ClassAt(const Value& value) const;
    const ArrayObject* ArrayAt(const Value& value) const;
    const std::string* StringAt(const Value& value) const;

private:
    std::vector<Object> objects_;
    std::optional<Ref> root_;
};

struct WriteResult {
    std::string bytes;
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
};

// What the reader accepts and the writer writes at most. The defaults are far above any save file
// (40 records are a few hundred values) and keep what a hostile stream can make the reader allocate
// to a few megabytes beyond its own size.
struct Limits {
    size_t maxObjects = size_t{1} << 16;
    size_t maxValues = size_t{1} << 18;  // members and array elements together, null runs included
    size_t maxMembers = 1024;            // per class
    int maxDepth = 32;                   // objects written inside other objects
};

// Writes the objects reachable from the root, breadth first as the run-time does: header, libraries
// before their first use, each class's layout in full once, strings inline where first met, null runs
// folded. Fails on a missing root, a dangling reference, a value that does not match its declared
// type, a kind this codec does not write (arrays of primitives or of arrays), a text that is not
// UTF-8, or a graph larger than `limits` lets the reader take.
WriteResult Write(const Document& document, const Limits& limits = {});

struct ReadResult {
    std::optional<Document> document;
    std::string error;  // empty on success
    size_t offset = 0;  // where the error was found
    bool ok() const { return document.has_value(); }
};

ReadResult Read(std::string_view bytes, const Limits& limits = {});

}  // namespace engine::nrbf
