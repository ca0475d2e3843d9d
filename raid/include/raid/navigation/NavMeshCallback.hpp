#pragma once
// Lets a plain callback wait for the navigation mesh like an agent.
#include "framework/core/Callbacks.hpp"
#include "raid/navigation/INavMeshAgent.hpp"

class NavMeshCallback final : public INavMeshAgent {
public:
    explicit NavMeshCallback(Corvane::SimpleCallback callback) : onNavMeshInitialised(std::move(callback)) {}
    void OnNavMeshUpdated() override {
        if (onNavMeshInitialised) onNavMeshInitialised();
    }

    Corvane::SimpleCallback onNavMeshInitialised;
};
