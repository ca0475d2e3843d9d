#include "engine/sdk/LocalAdvertSdk.hpp"

#include "Dispatch.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace engine {

void LocalAdvertSettings::Read(AssetReader& r) {
    LocalAdvertAnswers& a = answers;
    r.Field("initSucceeds", a.initSucceeds);
    r.Field("initError", a.initError);
    r.Field("initSeconds", a.initSeconds);
    r.Field("loadSucceeds", a.loadSucceeds);
    r.Field("loadErrorCode", a.loadErrorCode);
    r.Field("loadErrorMessage", a.loadErrorMessage);
    r.Field("loadSeconds", a.loadSeconds);
    r.Enum("outcome", a.outcome,
           {{"Reward", AdvertOutcome::Reward}, {"Close", AdvertOutcome::Close}, {"PlayFail", AdvertOutcome::PlayFail}});
    r.Field("playErrorCode", a.playErrorCode);
    r.Field("playErrorMessage", a.playErrorMessage);
    r.Field("advertSeconds", a.advertSeconds);
    r.Field("clickDuringAdvert", a.clickDuringAdvert);
}

const LocalAdvertAnswers& LocalAdvertSettings::Current() {
    static const LocalAdvertAnswers defaults;
    auto all = AssetDatabase::GetAll<LocalAdvertSettings>();
    return all.empty() ? defaults : all.front()->answers;
}

enum class Placement { Idle, Loading, Ready };

namespace detail {
struct LocalAdvertState {
    LocalAdvertSdk* self = nullptr;
    LocalAdvertAnswers answers;
    bool initialized = false;
    std::map<std::string, Placement> placements;
    std::optional<AdvertOverlay> overlay;
};
}  // namespace detail

namespace {

constexpr const char* kTag = "[Advert SDK] ";

void FailPlay(const std::shared_ptr<detail::LocalAdvertState>& state, const std::string& id, int code,
              const std::string& message) {
    detail::RunAfter(state, 0.0f, [id, code, message](detail::LocalAdvertState& s) { s.self->playFailed.Invoke(id, code, message); });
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
            it->second = Placement::Ready;
            s.self->loaded.Invoke(id);
        } else {
            it->second = Placement::Idle;
            s.self->loadFailed.Invoke(id, s.answers.loadErrorCode, s.answers.loadErrorMessage);
        }
    });
}

void LocalAdvertSdk::AddAutoLoadPlacements(const std::vector<std::string>& placementIds) {
    for (const std::string& id : placementIds) {
        if (state_->placements.count(id)) continue;
        state_->placements[id] = Placement::Idle;
        if (state_->initialized) Load(id);
    }
}

void LocalAdvertSdk::RemoveAutoLoadPlacements(const std::vector<std::string>& placementIds) {
    for (const std::string& id : placementIds) state_->placements.erase(id);
}

void LocalAdvertSdk::ShowAutoAd(const std::string& id) {
    detail::LocalAdvertState& s = *state_;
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
    Log::Info(std::string(kTag) + "showing advert of placement " + id);
    if (s.answers.clickDuringAdvert)
        detail::RunAfter(state_, s.answers.advertSeconds * 0.5f, [id](detail::LocalAdvertState& st) { st.self->clicked.Invoke(id); });
    detail::RunAfter(state_, s.answers.advertSeconds, [id](detail::LocalAdvertState& st) {
        st.overlay.reset();
        if (st.answers.outcome == AdvertOutcome::Reward) st.self->rewarded.Invoke(id);
        st.self->closed.Invoke(id);
        if (st.placements.count(id)) st.self->Load(id);
    });
}

bool LocalAdvertSdk::isInitialized() const { return state_->initialized; }
bool LocalAdvertSdk::isRegistered(const std::string& id) const { return state_->placements.count(id) > 0; }
bool LocalAdvertSdk::isReady(const std::string& id) const {
    auto it = state_->placements.find(id);
    return it != state_->placements.end() && it->second == Placement::Ready;
}
const std::optional<AdvertOverlay>& LocalAdvertSdk::overlay() const { return state_->overlay; }

void LocalAdvertSdk::RegisterAssetTypes() { AssetDatabase::RegisterType<LocalAdvertSettings>("LocalAdvertSdk"); }

}  // namespace engine
