#pragma once
// A placeholder of the cloud-save screen; it has no behaviour.
#include "engine/core/Component.hpp"

class CloudSaveUI final : public engine::Component {};
