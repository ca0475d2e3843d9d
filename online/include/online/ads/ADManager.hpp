#pragma once
// The one rewarded-advert service of the run, over the ad SDK's rewarded auto-video. A caller hands over
// its reward callback bound to the object the reward belongs to (a screen, a chest, a cell); the service
// shows the advert and pays the callback once, on the main thread, 0.1 s of real time after the SDK says
// the reward was earned (so also while the game is paused) - unless the owner is gone by then.
//
//   ADManager::Show(this, [this] { Revive(); });
//
// Nothing else is reported to the caller: a show without the service, before the SDK is initialised (the
// first press only starts initialisation), a failed or early-closed advert are logged and call nothing.
// Kept across scene loads; a second copy destroys itself.
#include <optional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "framework/core/Callbacks.hpp"

class ADManager final : public engine::Component {
public:
    static constexpr float RewardDelaySeconds = 0.1f;

    void Awake() override;
    void OnDestroy() override;

    // The entry point of every caller. A later show before the reward replaces the callback.
    static void Show(const engine::Object* owner, Corvane::SimpleCallback action);
    static ADManager* Instance();

    // Asks the SDK to initialise; one initialisation at a time.
    void OpenStart();
    void showAutoAd();
    // Subscribes the SDK's events (once), then registers the placement for automatic loading.
    void addAutoLoadAdPlacementID();
    // Unsubscribes load, load failure and reward and unregisters the placement.
    void RemoveAutoLoadAdPlacementID();

    // The SDK's initialisation listener.
    void initSuccess();
    void initFail(const std::string& message);

    // The ad-service account (editor data; the scene builder copies it from the AdvertAccount asset).
    std::string AppId;
    std::string AppKey;
    std::string Auto_rewardvideo;
    engine::Event<> OnShowAd;  // the player clicked the advert

    bool Isinit = false;
    bool initialising() const { return initialising_; }
    bool advertShowing() const { return showing_; }
    // A callback waits for its reward.
    bool hasRewardAction() const { return OnRewardAction.has_value(); }

private:
    struct RewardAction {
        std::shared_ptr<engine::Lifetime> owner;
        Corvane::SimpleCallback action;
    };

    void onAdLoad(const std::string& placementId);
    void onAdLoadFail(const std::string& placementId, int code, const std::string& message);
    void onAdVideoPlayFail(const std::string& placementId, int code, const std::string& message);
    void onAdClick(const std::string& placementId);
    void onReward(const std::string& placementId);
    void onAdClose(const std::string& placementId);
    engine::Routine Reward(RewardAction action);
    // Subscribes `handler` to `event` unless `id` already holds a subscription; the call goes through
    // the main-thread hand-over.
    template <class... Args, class Handler>
    void Subscribe(engine::Event<Args...>& event, engine::ListenerId& id, Handler handler);

    std::optional<RewardAction> OnRewardAction;
    bool initialising_ = false;
    bool showing_ = false;
    engine::ListenerId loadId_ = 0, loadFailId_ = 0, playFailId_ = 0, clickId_ = 0, rewardId_ = 0, closeId_ = 0;
};
