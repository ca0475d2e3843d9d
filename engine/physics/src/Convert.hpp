/*
 * Converts vectors, rotations and poses between glm and Bullet component by component, with no
 * change of axes or units.
 */
#pragma once
// Between the engine's glm types and Bullet's.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>

#include "engine/core/Math.hpp"

namespace engine::physics {

inline btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 Gl(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion Bt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
// This constructor takes w first, Bullet's takes it last: identity is (1, 0, 0, 0) here, (0, 0, 0,
// 1) there.
inline Quaternion Gl(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform Pose(const Vector3& p, const Quaternion& q) { return btTransform(Bt(q), Bt(p)); }

}  // namespace engine::physics
