#pragma once
// The ways out of the states that the regular enemies' machines share.
#include <functional>

#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/states/AbstractStateMachine.hpp"
#include "raid/states/FleeingState.hpp"
#include "raid/states/FollowingState.hpp"
#include "raid/states/PatrollingState.hpp"
#include "raid/states/StateTransition.hpp"

namespace EnemyTransitions {

// The target is seen, or the enemy has been hit from afar.
inline bool Aggro(const BaseEnemyBehavior* e) { return e->IsTargetInVisionRange() || e->HasTakenDamage(); }
inline bool PlayerAlive() { return !CharacterBehaviour::IsDead(); }

// The patrol, chase, flight and attack of the shooters. `attack` is the state entered to attack (the
// sniper aims first), `attacking` the attack itself, whose end leads on.
template <class E>
struct ShooterTable {
    E patrolling, following, attack, attacking, fleeing;
    bool startSound = true;     // towards Following from the patrol
    bool sightToAttack = true;  // the chase attacks in sight; otherwise while the player lives
    bool sightOnRepeat = true;  // a finished attack repeats in sight; otherwise in range alone
};

template <class E>
StateTransition<E> FromPatrol(BaseEnemyBehavior* e, ShooterTable<E> t) {
    return StateTransition<E>([e, t](E& next) {
        if (!Aggro(e)) return false;
        if (e->IsTargetInFleeRange()) {
            next = t.fleeing;
        } else if (e->IsTargetInAttackRange()) {
            next = t.attack;
        } else {
            next = t.following;
            if (t.startSound) e->PlayStartAudio();
        }
        return true;
    });
}

template <class E>
StateTransition<E> FromFollow(BaseEnemyBehavior* e, ShooterTable<E> t) {
    return StateTransition<E>([e, t](E& next) {
        if (e->IsTargetInFleeRange()) {
            next = t.fleeing;
            return true;
        }
        if (e->IsTargetInAttackRange() && (t.sightToAttack ? e->IsTargetInSight() : PlayerAlive())) {
            next = t.attack;
            return true;
        }
        return false;
    });
}

template <class E>
StateTransition<E> FromFlee(BaseEnemyBehavior* e, ShooterTable<E> t) {
    return StateTransition<E>([e, t](E& next) {
        if (e->IsTargetInAttackRange()) return false;
        next = t.following;
        return true;
    });
}

template <class E>
StateTransition<E> FromAttack(BaseEnemyBehavior* e, ShooterTable<E> t, std::function<bool()> finished) {
    return StateTransition<E>([e, t, finished = std::move(finished)](E& next) {
        if (!finished() || !PlayerAlive()) return false;
        if (e->IsTargetInFleeRange())
            next = t.fleeing;
        else if (e->IsTargetInAttackRange() && (!t.sightOnRepeat || e->IsTargetInSight()))
            next = t.attack;
        else
            next = t.following;
        return true;
    });
}

// The four states of a shooter, its attack made by `AttackState`.
template <class AttackState, class E>
void FillShooter(AbstractStateMachine<E>& machine, BaseEnemyBehavior* enemy, const ShooterTable<E>& t) {
    auto attacking = std::make_unique<AttackState>(enemy);
    AttackState* attack = attacking.get();
    machine.AddState(t.patrolling, std::make_unique<PatrollingState>(enemy), {FromPatrol(enemy, t)});
    machine.AddState(t.following, std::make_unique<FollowingState>(enemy), {FromFollow(enemy, t)});
    machine.AddState(t.fleeing, std::make_unique<FleeingState>(enemy), {FromFlee(enemy, t)});
    machine.AddState(t.attacking, std::move(attacking),
                     {FromAttack(enemy, t, [attack] { return attack->IsFinished(); })});
}

// The enemy component the machine drives; logged when the template put the machine on another kind.
template <class T>
T* Enemy(engine::Component* machine) {
    T* enemy = machine->GetComponent<T>();
    if (!enemy)
        engine::Log::Error("[State Machine] " + machine->gameObject()->name() + " has no enemy of the machine's kind");
    return enemy;
}

}  // namespace EnemyTransitions
