#include "Triggers.hpp"

#include "World.hpp"
#include "engine/core/GameObject.hpp"

namespace engine::physics {

void Triggers::Send(Kind kind, Collider* self, Collider* other) {
    GameObject* go = self->gameObject();
    if (!go || go->isBeingDestroyed() || !go->activeInHierarchy()) return;
    // Like the classic engines, disabled components hear their object's trigger contacts too.
    std::vector<Ref<Component>> targets;
    targets.reserve(go->components().size());
    for (auto& c : go->components()) targets.emplace_back(c.get());
    for (auto& r : targets) {
        Component* c = r.get();
        if (!c || c->isBeingDestroyed()) continue;
        switch (kind) {
            case Kind::Enter: c->OnTriggerEnter(other); break;
            case Kind::Stay: c->OnTriggerStay(other); break;
            case Kind::Exit: c->OnTriggerExit(other); break;
        }
    }
}

void Triggers::SendBoth(Kind kind, Collider* a, Collider* b) {
    Ref<Collider> ra(a), rb(b);
    Send(kind, a, b);
    if (ra && rb) Send(kind, b, a);
}

void Triggers::Update(World& world) {
    const uint64_t stamp = ++stamp_;
    std::vector<Key> fresh;
    for (auto& up : world.colliders()) {
        ColliderState* t = up.get();
        if (!t->object || !t->trigger()) continue;
        GameObject* tgo = t->owner->gameObject();
        Rigidbody* tbody = World::AttachedBody(*t->owner);
        const int tlayer = t->layer();
        world.ForEachCandidate(t->shape.aabbMin, t->shape.aabbMax, [&](ColliderState* o) {
            if (o == t || o->owner->gameObject() == tgo) return;
            if (tbody && o->body && o->body->owner == tbody) return;
            if (!world.LayersCollide(tlayer, o->layer()) || !Overlap(t->shape, o->shape)) return;
            Key key = t->seq < o->seq ? Key{t->seq, o->seq} : Key{o->seq, t->seq};
            auto [it, added] = pairs_.try_emplace(key, Pair{t->seq < o->seq ? t : o, t->seq < o->seq ? o : t, stamp, false});
            if (added)
                fresh.push_back(key);
            else
                it->second.stamp = stamp;
        });
    }

    struct Event {
        Kind kind;
        Key key;
        Ref<Collider> a, b;
    };
    std::vector<Event> events;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.stamp != stamp) {
            if (it->second.entered) events.push_back({Kind::Exit, it->first, it->second.a->owner, it->second.b->owner});
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Key& k : fresh) {
        Pair& p = pairs_.at(k);
        events.push_back({Kind::Enter, k, p.a->owner, p.b->owner});
    }
    for (auto& [k, p] : pairs_)
        if (p.entered) events.push_back({Kind::Stay, k, p.a->owner, p.b->owner});

    // Handlers may disable or destroy colliders: Forget then ends their pairs, so recheck each one.
    for (Event& e : events) {
        if (!e.a || !e.b) continue;
        if (e.kind != Kind::Exit) {
            auto it = pairs_.find(e.key);
            if (it == pairs_.end() || it->second.a->owner != e.a.get() || it->second.b->owner != e.b.get()) continue;
            if (e.kind == Kind::Enter) {
                if (it->second.entered) continue;
                it->second.entered = true;
            }
        }
        SendBoth(e.kind, e.a.get(), e.b.get());
    }
}

void Triggers::Forget(ColliderState* c) {
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> exits;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a == c || it->second.b == c) {
            if (it->second.entered) exits.emplace_back(it->second.a->owner, it->second.b->owner);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [a, b] : exits)
        if (a && b) SendBoth(Kind::Exit, a.get(), b.get());
}

}  // namespace engine::physics
