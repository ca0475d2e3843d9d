/*
 * A handle without a job counts as done; otherwise asking polls the job.
 */
#include "engine/nav/NavMeshBuildOperation.hpp"

#include "BuildJob.hpp"

namespace engine {

bool NavMeshBuildOperation::isDone() { return !job_ || job_->Poll(); }

}  // namespace engine
