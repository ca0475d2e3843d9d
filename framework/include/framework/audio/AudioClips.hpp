#pragma once
// The game's named sound clips: one data asset whose fields each name a clip of the clip library
// (content/audio/<name>.wav). Arrays list several names.
//
//   { "type": "AudioClips", "name": "AudioClips", "buttonSound": "buttonSound",
//     "characterHit": ["characterHit_0", "characterHit_1"], "错误": "错误", ... }
//
// The clips are fetched once loading finishes; a field left out or null has no clip, which the sound
// service logs when it is played.
#include <string_view>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/audio/AudioClip.hpp"

namespace Corvane {

class AudioClips : public engine::Asset {
public:
    using Clip = engine::AudioClipPtr;

    void Read(engine::AssetReader& reader) override;
    void OnLoaded() override;

    // The clip of a single-clip field by its name ("buttonSound", "错误"); null for an unknown name.
    Clip Get(std::string_view fieldName) const;
    // The field names in the order of the asset, arrays included.
    static std::vector<std::string_view> FieldNames();

    std::vector<Clip> characterHit;
    Clip shotMinigun;
    Clip shotShotgun;
    Clip shotLavagun;
    Clip shotTesla;
    Clip shotPistol;
    std::vector<Clip> enemyScreems;
    Clip enemyMeleeHit;
    Clip enemyShot;
    Clip enemySniperShoot;
    Clip jumpLanding;
    Clip bossScream;
    Clip punch1;
    Clip shoot2;
    Clip explode;
    Clip explode_s;
    Clip door;
    Clip complete;
    Clip chestOpen;
    Clip coinAppear;
    Clip coinPickUp;
    Clip cardPickUp;
    Clip buttonSound;
    Clip upgrade;
    Clip 修复;  // repair
    Clip 错误;  // error, played with every refusal toast
    Clip 选中;  // select
    Clip 消费;  // spend
    Clip 出售;  // sell

private:
    // Clip names as read, fetched from the library in OnLoaded.
    std::vector<std::pair<std::string_view, std::vector<std::string>>> names_;
};

}  // namespace Corvane
