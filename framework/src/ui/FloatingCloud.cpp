/*
 * Plays the effect of icons bursting out from a start point and flying to a target. Cases are
 * registered under a hash of their name, each with its own pool, and SpawnCurrency starts an
 * Animation that takes elements from that pool. Each element goes through Launch, FlyIn and
 * Arrive, chained by tween completion, and the last arrival ends the animation. The shared State
 * holds the registry, the running animations and the hooks for sound and extra cases; Unload stops
 * the animations, Clear also drops the registry, and Reset the hooks too.
 */
#include "framework/ui/FloatingCloud.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/core/NameHash.hpp"
#include "framework/pool/Pool.hpp"
#include "framework/pool/PoolManager.hpp"
#include "framework/tween/GraphicTweenCases.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "framework/tween/TweenCaseCollection.hpp"

namespace Corvane {
namespace {

constexpr float kIconSize = 100.0f;

struct State {
    std::unordered_map<int32_t, std::shared_ptr<FloatingCloud::Data>> floatingCloudLink;
    std::vector<std::shared_ptr<FloatingCloud::Animation>> activeClouds;
    FloatingCloud::SoundPlayer soundPlayer;
    FloatingCloud::CurrencyCases currencyCases;
};

// Never destroyed: the pools it holds leave the pool registry, which may be gone at exit.
State& S() {
    static State& s = *new State;
    // A static initializer runs once, so the reset hook is added a single time however often S()
    // is called.
    static const bool hooked = [] {
        engine::Loop::AddResetHook([] { FloatingCloud::Reset(); });
        return true;
    }();
    (void)hooked;
    return s;
}

void PlaySound(const engine::AudioClipPtr& clip, float pitch) {
    if (clip && S().soundPlayer) S().soundPlayer(clip, 1.0f, pitch);
}

// An element template made of the currency's icon.
engine::ObjectTemplate IconTemplate(const std::string& name, engine::Ref<engine::ui::Sprite> sprite) {
    // Name and sprite are captured by value, because the template outlives the settings they came
    // from.
    return engine::ObjectTemplate{"FloatingCloud_" + name, [name, sprite](engine::Transform* parent) {
                                      engine::GameObject* go = engine::ui::CreateUIObject(name, parent);
                                      engine::ui::RectOf(go)->SetSizeDelta(engine::Vector2(kIconSize));
                                      auto* image = go->AddComponent<engine::ui::Image>();
                                      image->sprite = sprite;
                                      image->raycastTarget = false;  // flying icons never take a tap
                                      return go;
                                  }};
}

}  // namespace

// One burst of elements. It is owned by activeClouds while it runs; tween callbacks hold it
// weakly, so they do nothing once it is gone.
class FloatingCloud::Animation : public std::enable_shared_from_this<Animation> {
public:
    Animation(std::shared_ptr<Data> data, engine::ui::RectTransform* start, engine::ui::RectTransform* target,
              int elementsAmount, SimpleCallback onCurrencyHittedTarget)
        : floatingCloudData_(std::move(data)),
          rectTransform_(start),
          targetTransform_(target),
          elementsAmount_(std::max(elementsAmount, 0)),
          onCurrencyHittedTarget_(std::move(onCurrencyHittedTarget)),
          tweenCaseCollection_(std::make_shared<TweenCaseCollection>()) {
        engine::GameObject* fake = engine::ui::CreateUIObject("Fake Target", target->parent());
        fake->transform()->SetPosition(target->position());
        fakeTargetTransform_ = fake;
    }

    void Play() {
        PlaySound(floatingCloudData_->appearAudioClip, 1.0f);
        for (int i = 0; i < elementsAmount_; ++i)
            if (engine::GameObject* element = TakeElement()) Launch(element);
        // With an amount of zero, or a pool that gives nothing, no arrival would ever end the
        // animation, so it ends here without calling the hit callback.
        if (launched_ == 0) Finish();
    }

    // Kills the running tweens, sends every element still out back to its pool and destroys the stand-in.
    // The target's last pop plays out when the animation ends; cut short, it is set back at once.
    void Clear(bool finished = false) {
        if (cleared_) return;
        cleared_ = true;
        // The tweens stop before the elements go back, or they would go on moving objects the pool
        // may already have handed out again.
        tweenCaseCollection_->Kill();
        if (!finished && targetPop_ && targetPop_->IsActive()) {
            targetPop_->Kill();
            if (engine::ui::RectTransform* target = targetTransform_.get())
                target->SetLocalScale(engine::Vector3(1.0f));
        }
        for (auto& element : elementsList_)
            if (element) Return(element.get());
        elementsList_.clear();
        if (engine::GameObject* fake = fakeTargetTransform_.get()) engine::Destroy(fake);
        fakeTargetTransform_.reset();
    }

private:
    engine::GameObject* TakeElement() {
        Pool* pool = floatingCloudData_->pool.get();
        engine::GameObject* element = pool ? pool->GetPooledObject() : nullptr;
        // Noted at once, so that Clear can return the element wherever it is in its flight.
        if (element) elementsList_.emplace_back(element);
        return element;
    }

    void Launch(engine::GameObject* element) {
        ++launched_;
        engine::Transform* fake = fakeTargetTransform_->transform();
        engine::Transform* t = element->transform();
        t->SetParent(fake);
        // Without a start point the element bursts out from the landing point itself.
        t->SetPosition(rectTransform_ ? rectTransform_->position() : fake->position());
        t->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
        t->SetLocalScale(engine::Vector3(1.0f));
        if (auto* image = element->GetComponent<engine::ui::Image>()) {
            // Starts fully transparent; the pooled image may still be opaque from its last flight.
            image->color = engine::Color(1, 1, 1, 0);
            Collect(GraphicTweenCases::DOFade(image, 1.0f, 0.2f, 0.0f, true));
        }
        const engine::Vector2 scatter = engine::Random::insideUnitCircle() * floatingCloudData_->cloudRadius;
        const engine::Vector3 spot = t->localPosition() + engine::Vector3(scatter, 0.0f);
        std::weak_ptr<Animation> self = weak_from_this();
        engine::Ref<engine::GameObject> ref(element);
        Collect(TransformTweenCases::DOLocalMove(t, spot, engine::Random::Range(0.6f, 0.8f), 0.0f, true)
                    ->SetEasing(Ease::Type::CubicOut)
                    ->OnComplete([self, ref] {
                        if (auto a = self.lock()) a->FlyIn(ref.get());
                    }));
    }

    void FlyIn(engine::GameObject* element) {
        if (cleared_ || !element) return;
        engine::Transform* t = element->transform();
        std::weak_ptr<Animation> self = weak_from_this();
        engine::Ref<engine::GameObject> ref(element);
        // Shrinking and flying share the same two timing values, so the element reaches its
        // smallest size as it lands.
        Collect(TransformTweenCases::DOScale(t, 0.3f, 0.5f, 0.1f, true)->SetEasing(Ease::Type::ExpoIn));
        Collect(TransformTweenCases::DOLocalMove(t, engine::Vector3(0.0f), 0.5f, 0.1f, true)
                    ->SetEasing(Ease::Type::SineIn)
                    ->OnComplete([self, ref] {
                        if (auto a = self.lock()) a->Arrive(ref.get());
                    }));
    }

    void Arrive(engine::GameObject* element) {
        if (cleared_) return;
        auto keep = shared_from_this();  // the callbacks below may unload the cloud
        // The hit callback runs once, on the first arrival, not once per element.
        if (!hitCalled_) {
            hitCalled_ = true;
            if (onCurrencyHittedTarget_) onCurrencyHittedTarget_();
            // The callback may have unloaded the cloud, in which case the elements are already
            // back in the pool.
            if (cleared_) return;
        }
        // The pitch climbs with each landing: 0.9 for the first, 0.93 for the fourth.
        PlaySound(floatingCloudData_->collectAudioClip, 0.9f + 0.01f * float(arrived_));
        if (engine::ui::RectTransform* target = targetTransform_.get()) {
            // A pop still running would fight the new one over the target's scale.
            if (targetPop_) targetPop_->Kill();
            targetPop_ = TransformTweenCases::DOPushScale(target, 1.2f, 1.0f, 0.15f, 0.1f, Ease::Type::Linear,
                                                          Ease::Type::Linear, 0.0f, true);
        }
        if (element) {
            // Returned now and taken off the list, so that Clear does not hand the same element
            // back a second time.
            Return(element);
            std::erase_if(elementsList_, [element](const auto& e) { return e.get() == element || !e; });
        }
        // Compared with the elements really launched, not the amount asked for: if 10 were wanted
        // and the pool gave 8, the eighth arrival ends the animation.
        if (++arrived_ >= launched_) Finish();
    }

    // Every element has landed: the animation is over.
    void Finish() {
        // The erase below may drop the last other reference, so this one keeps the object alive
        // until the method returns.
        auto keep = shared_from_this();
        Clear(true);
        std::erase(S().activeClouds, keep);
    }

    // Out of the stand-in (which goes) and back into the pool.
    void Return(engine::GameObject* element) {
        Pool* pool = floatingCloudData_->pool.get();
        engine::Transform* container = pool ? pool->ObjectsContainer() : nullptr;
        element->transform()->SetParent(container ? container : PoolManager::DefaultContainer());
        element->SetActive(false);
    }

    void Collect(const TweenCasePtr& c) {
        if (c) tweenCaseCollection_->AddTween(c);
    }

    std::shared_ptr<Data> floatingCloudData_;
    engine::Ref<engine::ui::RectTransform> rectTransform_;
    engine::Ref<engine::ui::RectTransform> targetTransform_;
    int elementsAmount_ = 0;
    std::vector<engine::Ref<engine::GameObject>> elementsList_;
    SimpleCallback onCurrencyHittedTarget_;
    engine::Ref<engine::GameObject> fakeTargetTransform_;
    std::shared_ptr<TweenCaseCollection> tweenCaseCollection_;
    // Kept out of the collection, so that killing the flights does not cut off the last pop of a
    // finished animation.
    TweenCasePtr targetPop_;
    int launched_ = 0;
    int arrived_ = 0;
    bool hitCalled_ = false;
    bool cleared_ = false;
};

void FloatingCloud::Init() {
    for (const Data& data : floatingCloudCases) RegisterCase(data);
    // Cases from the source come second, so on a clash of names the one listed in
    // floatingCloudCases stays.
    if (S().currencyCases)
        for (const FloatingCloudSettings& settings : S().currencyCases()) RegisterCase(settings);
}

void FloatingCloud::RegisterCase(const FloatingCloudSettings& settings) {
    Data data;
    data.name = settings.name;
    // A case without a prefab gets an element built from its sprite.
    data.prefab = settings.prefab ? settings.prefab : IconTemplate(settings.name, settings.sprite);
    data.appearAudioClip = settings.appearAudioClip;
    data.collectAudioClip = settings.collectAudioClip;
    data.cloudRadius = settings.cloudRadius;
    RegisterCase(std::move(data));
}

void FloatingCloud::RegisterCase(Data data) {
    const int32_t hash = NameHash(data.name);
    auto& link = S().floatingCloudLink;
    // Checked before the pool is made, so a duplicate leaves no stray pool behind. Two different
    // names with the same hash would count as duplicates too.
    if (link.contains(hash)) {
        engine::Log::Error("Cloud " + data.name + " already registered!");
        return;
    }
    // Uses the prefab and the name, so it has to come before data is moved into the registry.
    data.pool = std::make_shared<Pool>(data.prefab, "FloatingCloud_" + data.name);
    link.emplace(hash, std::make_shared<Data>(std::move(data)));
}

void FloatingCloud::SpawnCurrency(std::string_view name, engine::ui::RectTransform* rectTransform,
                                  engine::ui::RectTransform* targetTransform, int elementsAmount,
                                  SimpleCallback onCurrencyHittedTarget) {
    SpawnCurrency(NameHash(name), rectTransform, targetTransform, elementsAmount, std::move(onCurrencyHittedTarget));
}

// An unknown hash or a missing target is logged and nothing is spawned. The start may be null, and
// a negative amount counts as zero.
void FloatingCloud::SpawnCurrency(int32_t hash, engine::ui::RectTransform* rectTransform,
                                  engine::ui::RectTransform* targetTransform, int elementsAmount,
                                  SimpleCallback onCurrencyHittedTarget) {
    auto& link = S().floatingCloudLink;
    auto it = link.find(hash);
    if (it == link.end()) {
        engine::Log::Error("Cloud with hash " + std::to_string(hash) + " isn't registered!");
        return;
    }
    if (!targetTransform) {
        engine::Log::Error("Cloud " + it->second->name + " has no target to fly to.");
        return;
    }
    auto animation = std::make_shared<Animation>(it->second, rectTransform, targetTransform, elementsAmount,
                                                 std::move(onCurrencyHittedTarget));
    // Listed before Play, because a burst with no elements finishes inside Play and takes itself
    // off the list there.
    S().activeClouds.push_back(animation);
    animation->Play();
}

void FloatingCloud::Unload() {
    // The list is emptied before any cloud is cleared, so it no longer holds clouds that are being
    // taken down.
    auto clouds = std::move(S().activeClouds);
    S().activeClouds.clear();
    for (auto& cloud : clouds) cloud->Clear();
}

void FloatingCloud::Clear() {
    // Running clouds give their elements back to the pools, so they have to stop before the pools
    // are destroyed.
    Unload();
    auto link = std::move(S().floatingCloudLink);
    S().floatingCloudLink.clear();
    for (auto& [hash, data] : link)
        if (data->pool) PoolManager::DestroyPool(data->pool.get());
}

bool FloatingCloud::IsRegistered(std::string_view name) { return S().floatingCloudLink.contains(NameHash(name)); }
size_t FloatingCloud::ActiveCount() { return S().activeClouds.size(); }

void FloatingCloud::SetSoundPlayer(SoundPlayer player) { S().soundPlayer = std::move(player); }
void FloatingCloud::SetCurrencyCases(CurrencyCases source) { S().currencyCases = std::move(source); }

// Unlike Clear, this also forgets the sound player and the case source, so both have to be set
// again before further use.
void FloatingCloud::Reset() {
    Clear();
    S().soundPlayer = nullptr;
    S().currencyCases = nullptr;
}

}  // namespace Corvane
