/*
 * Runs coroutines on behalf of components. Start runs a routine up to its first wait and files it
 * as an entry; ResumeFrame and ResumeFixed then walk the entries and drive those whose wait is
 * over. Each entry holds a stack of coroutine frames, so a routine that awaits another is parked
 * beneath it. Because coroutine code can start and stop routines while the lists are being walked,
 * stopping a running entry is only a request, and dead entries are erased once no pass is active.
 */
#include "engine/core/Routines.hpp"

#include <exception>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace engine {
namespace {

using Handle = Routine::Handle;

struct Entry {
    uint64_t id = 0;
    Component* owner = nullptr;
    // Consulted before `owner` is dereferenced, since the component can be freed while its routine
    // is still waiting.
    std::shared_ptr<Lifetime> ownerLife;
    std::vector<Handle> stack;  // innermost awaited routine last
    bool running = false;
    bool stopRequested = false;
    bool dead = false;
};

struct State {
    std::vector<std::unique_ptr<Entry>> entries;
    std::unordered_map<uint64_t, Entry*> byId;
    uint64_t nextId = 1;
    // Counts nested passes; entries may be erased only at zero, or the indices of an outer pass
    // would shift.
    int passDepth = 0;
};

State& S() {
    static State s;
    return s;
}

void DestroyFrames(Entry& e) {
    // Innermost first: a parent's frame owns nothing of the child's, but the child was started by it.
    while (!e.stack.empty()) {
        e.stack.back().destroy();
        e.stack.pop_back();
    }
    // The entry itself stays in `entries`, marked dead, so a walk in progress keeps its indices;
    // only the id lookup goes now.
    e.dead = true;
    S().byId.erase(e.id);
}

// Resumes the innermost frame until something has to wait. A finished child is popped and its
// parent resumed in the same call, and a newly awaited child is pushed and started at once, so
// neither costs a frame.
void Drive(Entry& e) {
    e.running = true;
    while (!e.stack.empty() && !e.stopRequested) {
        Handle h = e.stack.back();
        h.resume();
        // The body may have stopped its own routine; the frames are destroyed below, when none of
        // them is executing.
        if (e.stopRequested) break;
        if (h.done()) {
            h.destroy();
            e.stack.pop_back();
            continue;  // the parent resumes at once
        }
        detail::WaitState& w = h.promise().wait;
        if (w.kind == detail::WaitKind::Child && w.child) {
            // The handle moves from the wait record to the stack, which from here on decides when
            // the child is destroyed.
            Handle child = Handle::from_address(w.child.address());
            w.child = {};
            w.kind = detail::WaitKind::NextFrame;  // placeholder until the child ends
            e.stack.push_back(child);
            continue;
        }
        break;
    }
    e.running = false;
    if (e.stopRequested || e.stack.empty()) DestroyFrames(e);
}

// Frame waits and fixed-step waits are answered by separate passes, so neither pass can wake the
// other's routines.
bool Ready(const detail::WaitState& w, bool fixedPass) {
    using K = detail::WaitKind;
    if (w.kind == K::FixedUpdate) return fixedPass && Time::fixedStepCount() > w.fixedStep;
    if (fixedPass) return false;
    // Even a wait of 0 seconds lasts until the next frame: stamped in frame 10, it is ready in
    // frame 11 at the earliest.
    if (Time::frameCount() <= w.frame) return false;
    switch (w.kind) {
        case K::NextFrame: return true;
        case K::Seconds: return Time::timeAsDouble() >= w.deadline;
        case K::Realtime: return Time::realtimeSinceStartupAsDouble() >= w.deadline;
        case K::Until: return !w.until || w.until();
        default: return false;
    }
}

void Pass(bool fixedPass) {
    State& s = S();
    ++s.passDepth;
    const size_t n = s.entries.size();  // routines started during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
        // The reference survives growth of `entries`, because the vector holds pointers and the
        // Entry objects stay put.
        Entry& e = *s.entries[i];
        if (e.dead || e.running || e.stack.empty()) continue;
        // The order matters: the lifetime flag must be tested before the owner pointer is
        // followed. An inactive game object ends the routine for good rather than pausing it.
        if (!e.ownerLife->alive || !e.owner->gameObject() || !e.owner->gameObject()->activeInHierarchy()) {
            DestroyFrames(e);
            continue;
        }
        if (!Ready(e.stack.back().promise().wait, fixedPass)) continue;
        Drive(e);
    }
    if (--s.passDepth == 0) std::erase_if(s.entries, [](const std::unique_ptr<Entry>& e) { return e->dead; });
}

}  // namespace

RoutineHandle Routines::Start(Component* owner, Routine routine) {
    Handle h = routine.Release();
    if (!h) return {};
    if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy() || owner->isBeingDestroyed()) {
        h.destroy();
        Log::Error("Coroutine couldn't be started because the game object '" +
                   (owner ? owner->name() : std::string("null")) + "' is inactive!");
        return {};
    }
    State& s = S();
    auto e = std::make_unique<Entry>();
    e->id = s.nextId++;
    e->owner = owner;
    e->ownerLife = owner->lifetime();
    e->stack.push_back(h);
    Entry* raw = e.get();
    s.entries.push_back(std::move(e));
    s.byId[raw->id] = raw;
    RoutineHandle handle{raw->id};
    // The first stretch runs inside Start. A routine that never waits is already finished when the
    // handle is returned, and IsRunning then reports false.
    Drive(*raw);
    if (s.passDepth == 0 && raw->dead) std::erase_if(s.entries, [](const std::unique_ptr<Entry>& x) { return x->dead; });
    return handle;
}

void Routines::Stop(RoutineHandle handle) {
    auto it = S().byId.find(handle.id);
    if (it == S().byId.end()) return;
    Entry& e = *it->second;
    // Destroying a coroutine that is currently executing is undefined behavior, so a running entry
    // is only flagged and Drive cleans up after the resume returns.
    if (e.running)
        e.stopRequested = true;
    else
        DestroyFrames(e);
}

void Routines::StopAllOf(const Component* owner) {
    if (!owner) return;
    for (auto& e : S().entries) {
        if (e->dead || e->owner != owner) continue;
        if (e->running)
            e->stopRequested = true;
        else
            DestroyFrames(*e);
    }
}

bool Routines::IsRunning(RoutineHandle handle) {
    auto it = S().byId.find(handle.id);
    return it != S().byId.end() && !it->second->dead && !it->second->stopRequested;
}

size_t Routines::Count() { return S().byId.size(); }

void Routines::ResumeFrame() { Pass(false); }
void Routines::ResumeFixed() { Pass(true); }

void Routines::Reset() {
    State& s = S();
    for (auto& e : s.entries)
        if (!e->dead && !e->running) DestroyFrames(*e);
    s.entries.clear();
    s.byId.clear();
}

}  // namespace engine
