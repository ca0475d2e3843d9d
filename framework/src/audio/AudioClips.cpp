/*
 * Fills the clip fields in two stages driven by one table that ties each asset key to a member.
 * Read only collects clip names from the asset; OnLoaded then turns them into clips through
 * ClipLibrary, so Read has to come first. Get and FieldNames use the same table, which makes a row
 * there enough for loading and lookup alike.
 */
#include "framework/audio/AudioClips.hpp"

#include <array>

#include "engine/assets/AssetReader.hpp"
#include "engine/audio/ClipLibrary.hpp"

namespace Corvane {
namespace {

using Clip = AudioClips::Clip;

// A row sets exactly one of the two pointers, and the code picks the single or list path by
// testing which one is set. List rows therefore pass an explicit nullptr for `single`.
struct FieldEntry {
    std::string_view name;
    Clip AudioClips::* single = nullptr;
    std::vector<Clip> AudioClips::* list = nullptr;
};

// Every clip field, in the asset's order.
const std::array<FieldEntry, 29>& Fields() {
    // The size must match the number of rows: a row too many does not compile, while a size too
    // large leaves trailing entries with an empty name and both pointers null.
    static const std::array<FieldEntry, 29> fields = {{
        {"characterHit", nullptr, &AudioClips::characterHit},
        {"shotMinigun", &AudioClips::shotMinigun},
        {"shotShotgun", &AudioClips::shotShotgun},
        {"shotLavagun", &AudioClips::shotLavagun},
        {"shotTesla", &AudioClips::shotTesla},
        {"shotPistol", &AudioClips::shotPistol},
        {"enemyScreems", nullptr, &AudioClips::enemyScreems},
        {"enemyMeleeHit", &AudioClips::enemyMeleeHit},
        {"enemyShot", &AudioClips::enemyShot},
        {"enemySniperShoot", &AudioClips::enemySniperShoot},
        {"jumpLanding", &AudioClips::jumpLanding},
        {"bossScream", &AudioClips::bossScream},
        {"punch1", &AudioClips::punch1},
        {"shoot2", &AudioClips::shoot2},
        {"explode", &AudioClips::explode},
        {"explode_s", &AudioClips::explode_s},
        {"door", &AudioClips::door},
        {"complete", &AudioClips::complete},
        {"chestOpen", &AudioClips::chestOpen},
        {"coinAppear", &AudioClips::coinAppear},
        {"coinPickUp", &AudioClips::coinPickUp},
        {"cardPickUp", &AudioClips::cardPickUp},
        {"buttonSound", &AudioClips::buttonSound},
        {"upgrade", &AudioClips::upgrade},
        {"修复", &AudioClips::修复},
        {"错误", &AudioClips::错误},
        {"选中", &AudioClips::选中},
        {"消费", &AudioClips::消费},
        {"出售", &AudioClips::出售},
    }};
    return fields;
}

}  // namespace

void AudioClips::Read(engine::AssetReader& reader) {
    names_.clear();
    for (const FieldEntry& f : Fields()) {
        const std::string key(f.name);
        // A missing or null key records nothing, so OnLoaded leaves that member as it was. An
        // empty list is recorded and does clear its member.
        if (!reader.Has(key.c_str()) || reader.json().at(key).is_null()) continue;
        std::vector<std::string> names;
        if (f.list) {
            reader.Field(key.c_str(), names);
        } else {
            std::string one;
            if (reader.Field(key.c_str(), one)) names.push_back(std::move(one));
        }
        names_.emplace_back(f.name, std::move(names));
    }
}

void AudioClips::OnLoaded() {
    for (const auto& [field, names] : names_) {
        for (const FieldEntry& f : Fields()) {
            if (f.name != field) continue;
            if (f.single) {
                // With no name read the clip is reset to null, so a reload keeps no stale clip.
                this->*f.single = names.empty() ? nullptr : engine::ClipLibrary::Get(names.front());
            } else {
                auto& list = this->*f.list;
                // Clearing first keeps a second load from appending to the old clips; each name
                // then adds one element, in the asset's order.
                list.clear();
                for (const std::string& n : names) list.push_back(engine::ClipLibrary::Get(n));
            }
        }
    }
}

// Covers single-clip fields only: "door" gives its clip, while "characterHit", a list, gives null
// just as an unknown name does.
AudioClips::Clip AudioClips::Get(std::string_view fieldName) const {
    for (const FieldEntry& f : Fields())
        if (f.single && f.name == fieldName) return this->*f.single;
    return nullptr;
}

std::vector<std::string_view> AudioClips::FieldNames() {
    std::vector<std::string_view> out;
    for (const FieldEntry& f : Fields()) out.push_back(f.name);
    return out;
}

}  // namespace Corvane
