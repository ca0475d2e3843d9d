/*
 * Looks up members by name and follows references within a document. A Ref is a position in the
 * object list, and the typed lookups give null when the value is no reference or its object has
 * another type.
 */
#include "engine/storage/Nrbf.hpp"

namespace engine::nrbf {

int ClassInfo::IndexOf(std::string_view member) const {
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i].name == member) return int(i);
    return -1;
}

const Value* ClassObject::Find(std::string_view member) const {
    int i = info ? info->IndexOf(member) : -1;
    // The layout and the values are separate lists, so the index is checked against the values
    // too.
    return i >= 0 && size_t(i) < values.size() ? &values[size_t(i)] : nullptr;
}

Ref Document::Add(Object object) {
    objects_.push_back(std::move(object));
    return Ref{uint32_t(objects_.size() - 1)};
}

namespace {
template <class T>
const T* At(const Document& doc, const Value& value) {
    const Ref* ref = std::get_if<Ref>(&value);
    const Object* object = ref ? doc.Get(*ref) : nullptr;
    return object ? std::get_if<T>(object) : nullptr;
}
}  // namespace

const ClassObject* Document::ClassAt(const Value& value) const { return At<ClassObject>(*this, value); }
const ArrayObject* Document::ArrayAt(const Value& value) const { return At<ArrayObject>(*this, value); }
const std::string* Document::StringAt(const Value& value) const {
    const StringObject* s = At<StringObject>(*this, value);
    return s ? &s->text : nullptr;
}

}  // namespace engine::nrbf
