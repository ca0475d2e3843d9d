/*
 * Builds the library's object list in two steps: Read stores the names, and OnLoaded looks them up
 * once all assets of the load are present.
 */
#include "engine/assets/DataLibrary.hpp"

#include <algorithm>

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/assets/DataObject.hpp"
#include "engine/core/Log.hpp"

namespace engine {

void DataLibrary::Read(AssetReader& reader) {
    reader.Field("objects", names_);
    reader.Field("includeAll", includeAll_);
}

void DataLibrary::OnLoaded() {
    // Starts afresh, so objects put in through Add before this point are dropped.
    objects_.clear();
    if (includeAll_) {
        for (DataObject* o : AssetDatabase::GetAll<DataObject>()) objects_.push_back(o);
    }
    for (const auto& n : names_) {
        DataObject* o = AssetDatabase::TryGet<DataObject>(n);
        if (!o) {
            Log::Error(file() + ": " + name() + ".objects: no data object named \"" + n + "\"");
            continue;
        }
        // Keeps an object listed twice, or already taken in by includeAll, from appearing again.
        if (std::find(objects_.begin(), objects_.end(), o) == objects_.end()) objects_.push_back(o);
    }
    // Set even when some names were not found.
    initialized_ = true;
}

DataObject* DataLibrary::GetByTitle(const std::string& title) const {
    for (DataObject* o : objects_)
        if (o->title() == title) return o;
    return nullptr;
}

void DataLibrary::Add(DataObject* object) {
    if (object) objects_.push_back(object);
}

}  // namespace engine
