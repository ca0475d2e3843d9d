#pragma once
// The per-frame pass of the animation subsystem: animators advance after Update and routines, then the
// IK constraints solve, all before LateUpdate.
namespace engine {
class Animator;
class TwoBoneIKConstraint;

namespace anim {
void Register(Animator* a);
void Unregister(const Animator* a);
void Register(TwoBoneIKConstraint* c);
void Unregister(const TwoBoneIKConstraint* c);
}  // namespace anim
}  // namespace engine
