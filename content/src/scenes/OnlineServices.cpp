// The online services of the start scene: built once, kept for the run.
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "online/ads/ADManager.hpp"
#include "online/ads/AdvertAccount.hpp"
#include "scenes/Scenes.hpp"

namespace content {

void BuildOnlineServices() {
    auto* ads = engine::GameObject::Create("ADManager")->AddComponent<ADManager>();
    if (const AdvertAccount* account = AdvertAccount::Current()) {
        ads->AppId = account->AppId;
        ads->AppKey = account->AppKey;
        ads->Auto_rewardvideo = account->Auto_rewardvideo;
    } else {
        engine::Log::Error("[Online] There is no AdvertAccount asset: adverts will not load.");
    }
}

}  // namespace content
