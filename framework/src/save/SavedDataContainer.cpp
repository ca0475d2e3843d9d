/*
 * Supplies the JSON, logging and flushing steps behind a saved record, whose live object, when
 * there is one, is turned back into text.
 */
#include "framework/save/SavedDataContainer.hpp"

#include "engine/core/JsonReader.hpp"
#include "engine/core/Log.hpp"
#include "framework/core/CoreExtensions.hpp"

namespace Corvane {

namespace save_detail {

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
    return engine::JsonReader::Parse(text, error);
}

std::string DumpJson(const nlohmann::json& value) {
    // With `replace`, bytes that are not valid UTF-8 become U+FFFD instead of throwing, so the
    // text passes the UTF-8 check in SaveFile::Decode.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void LogUnreadable(int32_t hash, const std::string& error) {
    engine::Log::Error("[Save Controller]: the save object with hash " + std::to_string(hash) +
                       " could not be read (" + error + "); it starts from its defaults");
}

void LogTypeClash(int32_t hash, const std::type_info& stored, const std::type_info& asked) {
    engine::Log::Error("[Save Controller]: the save object with hash " + std::to_string(hash) + " is a " +
                       core_detail::ShortTypeName(stored) + ", not a " + core_detail::ShortTypeName(asked));
}

}  // namespace save_detail

void SavedDataContainer::Flush() {
    if (!saveObject_) return;
    // The object flushes itself first, so the text made next includes what that changed. Without
    // Restored, json stays as it was.
    saveObject_->Flush();
    if (Restored) json = toJson_(*saveObject_);
}

std::string SavedDataContainer::LiveJson() const { return saveObject_ ? toJson_(*saveObject_) : std::string(); }

}  // namespace Corvane
