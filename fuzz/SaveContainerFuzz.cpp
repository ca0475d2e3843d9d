// The save container's reading of a "save" file on untrusted bytes, beyond the stream reader's own
// target: the GlobalSave shape is checked, each record's JSON text is restored into a save object
// (broken texts give defaults, never a crash or a runaway), and a flush and write-out keep every record
// that was not restored exactly as it was read (a text that is not UTF-8 is dropped at the read).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "framework/save/SaveFile.hpp"

namespace {

class AnySave : public Corvane::ISaveObject {
public:
    void Flush() override {}
    int value = 0;
    std::string name;
    std::vector<float> list;
    bool flag = false;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AnySave, value, name, list, flag)
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::Clear();
    std::string error;
    auto root = Corvane::SaveFile::Decode(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (!root) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    root->Init(0.0f);
    // Records with an even hash are used this run; the others must pass through untouched.
    std::vector<Corvane::SavedDataContainer> untouched;
    for (const auto& record : root->saveObjectsList) {
        if (record->hash % 2 == 0) {
            if (!record->Get<AnySave>()) __builtin_trap();
        } else {
            untouched.push_back(*record);
        }
    }
    root->Flush(false);
    std::string bytes = Corvane::SaveFile::Encode(*root, &error);
    // Only a root at the reader's very limits may be refused (its written form can take a few objects
    // more than the stream it came from); anything else must write.
    if (bytes.empty()) {
        if (error.find("which the reader refuses") == std::string::npos) __builtin_trap();
        return 0;
    }
    auto again = Corvane::SaveFile::Decode(bytes, &error);
    if (!again || again->saveObjects.size() != root->saveObjectsList.size()) __builtin_trap();
    size_t next = 0;
    for (const auto& record : again->saveObjects) {
        if (!record) __builtin_trap();
        if (record->hash % 2 == 0) continue;
        const Corvane::SavedDataContainer& before = untouched.at(next++);
        if (record->hash != before.hash || record->json != before.json || record->Restored) __builtin_trap();
    }
    return 0;
}
