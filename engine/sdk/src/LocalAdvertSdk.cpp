#include "engine/sdk/LocalAdvertSdk.hpp"

#include <cmath>

#include "Dispatch.hpp"
#include "StandInScreen.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace engine {

enum class Placement { Idle, Loading, Ready };

namespace detail {
// Callbacks kept for later must hold this weakly: a strong pointer could outlive the SDK and leave
// self dangling.
struct LocalAdvertState {
    LocalAdvertSdk* self = nullptr;
    LocalAdvertAnswers answers;
    bool initialized = false;
    std::map<std::string, Placement> placements;
    std::optional<AdvertOverlay> overlay;
    uint64_t shows = 0;  // the advert on screen; a later end of an earlier one is ignored
    StandInScreen screen;
};
}  // namespace detail

namespace {

constexpr const char* kTag = "[Advert SDK] ";

void FailPlay(const std::shared_ptr<detail::LocalAdvertState>& state, const std::string& id, int code,
              const std::string& message) {
    // Even with no delay the failure goes through the queue, so playFailed is never raised inside
    // ShowAutoAd. The id and message are copied because the caller's strings may be gone by then.
    detail::RunAfter(state, 0.0f, [id, code, message](detail::LocalAdvertState& s) {
        detail::StandInScreen::Notice("广告播放失败");
        s.self->playFailed.Invoke(id, code, message);
    });
}

}  // namespace

LocalAdvertSdk::LocalAdvertSdk(LocalAdvertAnswers answers) : state_(std::make_shared<detail::LocalAdvertState>()) {
    state_->self = this;
    state_->answers = std::move(answers);
}

LocalAdvertSdk::~LocalAdvertSdk() = default;

void LocalAdvertSdk::Initialize(const std::string& appId, const std::string& appKey, AdvertInitListener listener) {
    Log::Info(std::string(kTag) + "initialising");
    detail::RunAfter(state_, state_->answers.initSeconds, [listener = std::move(listener)](detail::LocalAdvertState& s) {
        if (!s.answers.initSucceeds) {
            if (listener.failure) listener.failure(s.answers.initError);
            return;
        }
        // Set before the listener runs, so placements it adds start loading at once and the Idle
        // check below passes over them.
        s.initialized = true;
        if (listener.success) listener.success();
        for (auto& [id, p] : s.placements)
            if (p == Placement::Idle) s.self->Load(id);
    });
}

void LocalAdvertSdk::Load(const std::string& id) {
    state_->placements[id] = Placement::Loading;
    detail::RunAfter(state_, state_->answers.loadSeconds, [id](detail::LocalAdvertState& s) {
        auto it = s.placements.find(id);
        if (it == s.placements.end() || it->second != Placement::Loading) return;  // removed meanwhile
        if (s.answers.loadSucceeds) {
            // The state changes before the event, so a handler of loaded can show the advert
            // straight away.
            it->second = Placement::Ready;
            s.self->loaded.Invoke(id);
        } else {
            // After a failed load the placement stays Idle until it is removed and added again, or
            // another Initialize succeeds.
            it->second = Placement::Idle;
            s.self->loadFailed.Invoke(id, s.answers.loadErrorCode, s.answers.loadErrorMessage);
        }
    });
}

void LocalAdvertSdk::AddAutoLoadPlacements(const std::vector<std::string>& placementIds) {
    for (const std::string& id : placementIds) {
        // Adding a known id again leaves its progress alone.
        if (state_->placements.count(id)) continue;
        state_->placements[id] = Placement::Idle;
        if (state_->initialized) Load(id);
    }
}

void LocalAdvertSdk::RemoveAutoLoadPlacements(const std::vector<std::string>& placementIds) {
    // A load under way then finds no entry and raises nothing; an advert on screen plays on but is
    // not loaded again afterwards.
    for (const std::string& id : placementIds) state_->placements.erase(id);
}

void LocalAdvertSdk::ShowAutoAd(const std::string& id) {
    detail::LocalAdvertState& s = *state_;
    // The first check that fails picks the code: a show during another advert reports -3 even if
    // its own placement is not ready.
    if (!s.initialized) return FailPlay(state_, id, -1, "SDK not initialised");
    if (s.overlay) return FailPlay(state_, id, -3, "an advert is already showing");
    auto it = s.placements.find(id);
    if (it == s.placements.end() || it->second != Placement::Ready) return FailPlay(state_, id, -2, "advert not ready");
    it->second = Placement::Idle;  // shown once; loading starts again afterwards
    if (s.answers.outcome == AdvertOutcome::PlayFail) {
        FailPlay(state_, id, s.answers.playErrorCode, s.answers.playErrorMessage);
        Load(id);
        return;
    }
    const float now = Time::realtimeSinceStartup();
    s.overlay = AdvertOverlay{id, "广告", now, now + s.answers.advertSeconds};
    // The number ties the timers and the close button to this advert. If advert 1 is closed early
    // and advert 2 opens, the timer of 1 still carries 1 while shows is 2, and does nothing.
    const uint64_t show = ++s.shows;
    Log::Info(std::string(kTag) + "showing advert of placement " + id);
    // The screen lives inside the state, so strong pointers in its callbacks would form a cycle
    // and keep both alive.
    std::weak_ptr<detail::LocalAdvertState> weak = state_;
    s.screen.Open(
        "[ADVERT SDK]", "广告",
        [weak] {
            auto st = weak.lock();
            if (!st || !st->overlay) return std::string();
            const float left = std::max(0.0f, st->overlay->until - Time::realtimeSinceStartup());
            // Rounded up, so 1.2 seconds left reads as 2, and 0 appears only when the time is
            // over.
            return "广告播放中，还剩 " + std::to_string(int(std::ceil(left))) + " 秒";
        },
        "关闭广告", [weak, show] {
            if (auto st = weak.lock()) st->self->EndAdvert(show, false);
        });
    if (s.answers.clickDuringAdvert)
        detail::RunAfter(state_, s.answers.advertSeconds * 0.5f, [id, show](detail::LocalAdvertState& st) {
            if (st.shows == show && st.overlay) st.self->clicked.Invoke(id);
        });
    detail::RunAfter(state_, s.answers.advertSeconds, [show](detail::LocalAdvertState& st) {
        st.self->EndAdvert(show, st.answers.outcome == AdvertOutcome::Reward);
    });
}

// The timer, the close button and CloseAdvert all end here, and the first to arrive decides
// whether there is a reward.
void LocalAdvertSdk::EndAdvert(uint64_t show, bool earned) {
    detail::LocalAdvertState& s = *state_;
    if (s.shows != show || !s.overlay) return;  // already ended (closed early)
    // Copied first, since the reset destroys the overlay that holds the string.
    const std::string id = s.overlay->placementId;
    s.overlay.reset();
    s.screen.Close();
    detail::StandInScreen::Notice(earned ? "已获得奖励" : "广告已关闭，未获得奖励");
    // The overlay is already gone, so handlers see no advert on screen; rewarded comes before
    // closed.
    if (earned) rewarded.Invoke(id);
    closed.Invoke(id);
    // Checked after the events, as a handler may have removed the placement.
    if (s.placements.count(id)) Load(id);
}

// Does nothing when no advert is up, because EndAdvert finds no overlay.
void LocalAdvertSdk::CloseAdvert() { EndAdvert(state_->shows, false); }

bool LocalAdvertSdk::isInitialized() const { return state_->initialized; }
bool LocalAdvertSdk::isRegistered(const std::string& id) const { return state_->placements.count(id) > 0; }
bool LocalAdvertSdk::isReady(const std::string& id) const {
    auto it = state_->placements.find(id);
    return it != state_->placements.end() && it->second == Placement::Ready;
}
const std::optional<AdvertOverlay>& LocalAdvertSdk::overlay() const { return state_->overlay; }

// The name is what the asset's type field holds, and it differs from the settings class.
void LocalAdvertSdk::RegisterAssetTypes() { AssetDatabase::RegisterType<LocalAdvertSettings>("LocalAdvertSdk"); }

const AdvertOverlay* LocalAdvertSdk::Showing() {
    // The cast gives null when another kind of SDK is installed.
    auto* local = dynamic_cast<LocalAdvertSdk*>(&AdvertSdk::Instance());
    return local && local->overlay() ? &*local->overlay() : nullptr;
}

}  // namespace engine
