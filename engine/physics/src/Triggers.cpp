/*
 * Finds which trigger pairs touch after a step and turns changes since the last one into enter,
 * stay and exit calls. Update stamps each touching pair, ends those with an old stamp, and
 * delivers exits, then enters, then stays. Handlers can call back into Forget and erase pairs, so
 * no iterator or pair reference is used after a call to a handler.
 */
#include "Triggers.hpp"

#include <algorithm>

#include "PhysicsWorld.hpp"
#include "engine/core/GameObject.hpp"

namespace engine::physics {

void Triggers::Send(Kind kind, Collider* self, Collider* other) {
    GameObject* go = self->gameObject();
    if (!go || go->isBeingDestroyed() || !go->activeInHierarchy()) return;
    // Disabled components hear their object's trigger contacts too, so that one can wake itself on contact.
    std::vector<Ref<Component>> targets;
    targets.reserve(go->components().size());
    // Copied as references first, since a handler may add or destroy components while the loop
    // runs.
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

// Taken before the pair is erased, keeping what SendExits needs once the pair is gone.
Triggers::Ending Triggers::End(const Pair& p) { return Ending{p.a->owner, p.b->owner, p.enteredA, p.enteredB}; }

void Triggers::SendExits(const Ending& e) {
    if (e.enteredA && e.a && e.b) Send(Kind::Exit, e.a.get(), e.b.get());
    // Both are checked again, as the first exit handler may have destroyed either collider.
    if (e.enteredB && e.a && e.b) Send(Kind::Exit, e.b.get(), e.a.get());
}

void Triggers::Update(PhysicsWorld& world) {
    const uint64_t stamp = ++stamp_;
    std::vector<Key> fresh;
    for (auto& up : world.colliders()) {
        ColliderState* t = up.get();
        if (!t->object || !t->trigger()) continue;
        GameObject* tgo = t->owner->gameObject();
        Rigidbody* tbody = PhysicsWorld::AttachedBody(*t->owner);
        const int tlayer = t->layer();
        world.ForEachCandidate(t->shape.aabbMin, t->shape.aabbMax, [&](ColliderState* o) {
            if (o == t || o->owner->gameObject() == tgo) return;
            // Colliders attached to the same body do not trigger each other.
            if (tbody && o->body && o->body->owner == tbody) return;
            if (!world.LayersCollide(tlayer, o->layer()) || !Overlap(t->shape, o->shape)) return;
            const bool tFirst = t->seq < o->seq;
            // The lower number goes first, so 7 meeting 3 and 3 meeting 7 share the key {3, 7}.
            // Two triggers find each other twice per update but make one pair.
            Key key = tFirst ? Key{t->seq, o->seq} : Key{o->seq, t->seq};
            auto [it, added] = pairs_.try_emplace(key, Pair{tFirst ? t : o, tFirst ? o : t, stamp});
            if (added)
                fresh.push_back(key);
            else
                it->second.stamp = stamp;
        });
    }

    std::vector<Ending> ended;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        // An old stamp means the pair was not found touching in this update.
        if (it->second.stamp != stamp) {
            ended.push_back(End(it->second));
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    // Gathered before any enter is sent, so a new pair gets no stay in the same update.
    std::vector<Key> staying;
    for (auto& [k, p] : pairs_)
        if (p.enteredA || p.enteredB) staying.push_back(k);

    // New pairs were found in search order; sorting gives them the key order that the map already
    // gives the others.
    std::sort(fresh.begin(), fresh.end());
    for (const Ending& e : ended) SendExits(e);
    // Handlers may disable or destroy colliders: Forget then ends their pairs, so look each one up again.
    auto deliver = [&](const Key& k, Kind kind) {
        for (int side = 0; side < 2; ++side) {
            // Looked up for each side, because the first side's handler may have ended the pair.
            auto it = pairs_.find(k);
            if (it == pairs_.end()) return;
            Pair& p = it->second;
            bool& entered = side == 0 ? p.enteredA : p.enteredB;
            if (kind == Kind::Enter) {
                if (entered) continue;
                // Set before the call: the handler may end the pair, which then owes this side an
                // exit, and the flag would be gone afterwards.
                entered = true;
            } else if (!entered) {
                continue;
            }
            Collider* self = side == 0 ? p.a->owner : p.b->owner;
            Collider* other = side == 0 ? p.b->owner : p.a->owner;
            Send(kind, self, other);
        }
    };
    for (const Key& k : fresh) deliver(k, Kind::Enter);
    for (const Key& k : staying) deliver(k, Kind::Stay);
}

void Triggers::Forget(ColliderState* c) {
    std::vector<Ending> ended;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a == c || it->second.b == c) {
            ended.push_back(End(it->second));
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    // Sent after the loop, when the pairs are already out of the map, so a handler that causes
    // another Forget neither disturbs the iteration nor repeats an exit.
    for (const Ending& e : ended) SendExits(e);
}

}  // namespace engine::physics
