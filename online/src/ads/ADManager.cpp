/*
 * Shows rewarded adverts and pays the caller once the SDK reports a reward. Show either starts the
 * SDK, or stores the reward and asks for an advert; the SDK's events come back through Subscribe
 * on the main thread and lead to a payment or to the reward being dropped. There is one waiting
 * reward and one showing flag, so a single advert serves the latest caller. Events are subscribed
 * only after initialisation has succeeded.
 */
#include "online/ads/ADManager.hpp"

#include <tuple>
#include <type_traits>
#include <utility>

#include "core/MainThread.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/sdk/AdvertSdk.hpp"

namespace {

constexpr const char* kTag = "[ADManager] ";

// The reset hook is registered once, on the first call, and drops the reference so that the next
// run starts without an instance.
engine::Ref<ADManager>& Live() {
    static engine::Ref<ADManager> live;
    static const bool hooked = (engine::Loop::AddResetHook([] { Live().reset(); }), true);
    (void)hooked;
    return live;
}

}  // namespace

void ADManager::Awake() {
    // A second instance destroys itself before touching the shared state; OnDestroy compares
    // pointers so that its end does not clear the first one.
    if (Live() && Live().get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Live() = this;
    engine::DontDestroyOnLoad(gameObject());
    // Needed before the SDK can answer: calls from its threads stay queued until the frame loop
    // drains them.
    online::InstallMainThreadQueue();
}

void ADManager::OnDestroy() {
    if (Live().get() == this) Live().reset();
}

ADManager* ADManager::Instance() { return Live().get(); }

void ADManager::Show(const engine::Object* owner, Corvane::SimpleCallback action) {
    ADManager* self = Instance();
    if (!self) {
        engine::Log::Warning(std::string(kTag) + "There is no advert service in this run: nothing is shown.");
        return;
    }
    if (!owner || !action) {
        engine::Log::Error(std::string(kTag) + "A rewarded advert needs a reward and the object it belongs to.");
        return;
    }
    // A call made before initialisation has succeeded only starts it; its reward is not kept, so
    // nothing is shown or paid for that call.
    if (!self->Isinit) {
        self->OpenStart();
        return;
    }
    self->OnRewardAction = RewardAction{owner->lifetime(), std::move(action)};
    if (self->showing_) {
        // The advert on screen pays the latest caller; a second one is not asked for.
        engine::Log::Info(std::string(kTag) + "An advert is already playing; its reward goes to the latest caller.");
        return;
    }
    self->showAutoAd();
}

void ADManager::OpenStart() {
    if (initialising_) return;
    initialising_ = true;
    engine::Ref<ADManager> self(this);
    engine::AdvertInitListener listener;
    listener.success = [self] {
        online::OnMainThread([self] {
            if (self) self->initSuccess();
        });
    };
    listener.failure = [self](const std::string& message) {
        online::OnMainThread([self, message] {
            if (self) self->initFail(message);
        });
    };
    engine::AdvertSdk::Instance().Initialize(AppId, AppKey, std::move(listener));
}

void ADManager::showAutoAd() {
    // Set before the SDK call: a failure reported from inside it on the main thread is handled at
    // once, and setting the flag afterwards would leave it stuck and hold back later adverts.
    showing_ = true;
    engine::AdvertSdk::Instance().ShowAutoAd(Auto_rewardvideo);
}

template <class... Args, class Handler>
void ADManager::Subscribe(engine::Event<Args...>& event, engine::ListenerId& id, Handler handler) {
    // Zero means not subscribed, so a second call adds no duplicate listener.
    if (id != 0) return;
    engine::Ref<ADManager> self(this);
    id = event.Add(this, [self, handler](Args... args) {
        // The arguments are copied because a queued call runs later, when strings the SDK passed
        // by reference may be gone.
        online::OnMainThread([self, handler, copied = std::tuple<std::decay_t<Args>...>(args...)] {
            if (ADManager* s = self.get())
                std::apply([s, handler](const auto&... a) { (s->*handler)(a...); }, copied);
        });
    });
}

void ADManager::addAutoLoadAdPlacementID() {
    engine::AdvertSdk& sdk = engine::AdvertSdk::Instance();
    Subscribe(sdk.loaded, loadId_, &ADManager::onAdLoad);
    Subscribe(sdk.loadFailed, loadFailId_, &ADManager::onAdLoadFail);
    Subscribe(sdk.playFailed, playFailId_, &ADManager::onAdVideoPlayFail);
    Subscribe(sdk.clicked, clickId_, &ADManager::onAdClick);
    Subscribe(sdk.rewarded, rewardId_, &ADManager::onReward);
    Subscribe(sdk.closed, closeId_, &ADManager::onAdClose);
    // Comes last so that the listeners are in place when the first load answers.
    sdk.AddAutoLoadPlacements({Auto_rewardvideo});
}

void ADManager::RemoveAutoLoadAdPlacementID() {
    engine::AdvertSdk& sdk = engine::AdvertSdk::Instance();
    sdk.loaded.Remove(std::exchange(loadId_, 0));
    sdk.loadFailed.Remove(std::exchange(loadFailId_, 0));
    sdk.rewarded.Remove(std::exchange(rewardId_, 0));
    sdk.RemoveAutoLoadPlacements({Auto_rewardvideo});
}

void ADManager::initSuccess() {
    initialising_ = false;
    Isinit = true;
    addAutoLoadAdPlacementID();
}

void ADManager::initFail(const std::string& message) {
    initialising_ = false;
    Isinit = false;
    engine::Log::Warning(std::string(kTag) + "The advert SDK did not initialise: " + message);
}

void ADManager::onAdLoad(const std::string& placementId) {
    engine::Log::Info("Developer callback onAdLoad :" + placementId);
}

void ADManager::onAdLoadFail(const std::string& placementId, int code, const std::string& message) {
    engine::Log::Info("Developer callback onAdLoadFail :" + placementId + "--erg.code:" + std::to_string(code) +
                      "--msg:" + message);
}

void ADManager::onAdVideoPlayFail(const std::string& placementId, int code, const std::string& message) {
    engine::Log::Info("Developer callback onAdVideoPlayFail :" + placementId + "--erg.code:" + std::to_string(code) +
                      "--msg:" + message);
    if (placementId != Auto_rewardvideo) return;
    // A failed advert pays nothing, now or later.
    showing_ = false;
    OnRewardAction.reset();
}

void ADManager::onAdClick(const std::string& placementId) {
    if (placementId == Auto_rewardvideo) OnShowAd.Invoke();
}

void ADManager::onReward(const std::string& placementId) {
    if (placementId != Auto_rewardvideo) {
        engine::Log::Warning(std::string(kTag) + "A reward for another placement is ignored: " + placementId);
        return;
    }
    if (!OnRewardAction) {
        engine::Log::Warning(std::string(kTag) + "A reward arrived with no advert waiting for one; nothing is paid.");
        return;
    }
    // Taken now: a repeated reward event finds nothing to pay.
    RewardAction action = std::move(*OnRewardAction);
    // A moved-from optional still counts as filled, so it has to be emptied explicitly.
    OnRewardAction.reset();
    StartCoroutine(Reward(std::move(action)));
}

// A close after the reward finds nothing waiting and leaves the running payment alone; a close
// before it cancels the reward.
void ADManager::onAdClose(const std::string& placementId) {
    if (placementId != Auto_rewardvideo) return;
    showing_ = false;
    if (OnRewardAction) {
        engine::Log::Info(std::string(kTag) + "The advert was closed before its reward; nothing is paid.");
        OnRewardAction.reset();
    }
}

// Takes the action by value so that it lives in the coroutine across the wait. The owner is
// checked after the wait because it may have been destroyed meanwhile.
engine::Routine ADManager::Reward(RewardAction action) {
    co_await engine::WaitForSecondsRealtime{RewardDelaySeconds};
    if (!action.owner || !action.owner->alive) {
        engine::Log::Info(std::string(kTag) + "The reward's owner is gone; the reward is dropped.");
        co_return;
    }
    action.action();
}
