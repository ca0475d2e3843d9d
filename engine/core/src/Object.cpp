/*
 * Gives a new object a distinct id and a shared Lifetime, marked dead on destruction.
 */
#include "engine/core/Object.hpp"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : life_(std::make_shared<Lifetime>()), id_(g_nextId++) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine
