/*
 * Figures of the mesh held by the data; without a mesh the counts and bounds read as zero and the
 * data is empty.
 */
#include "engine/nav/NavMeshData.hpp"

#include "Mesh.hpp"

namespace engine {

bool NavMeshData::empty() const { return !mesh_ || mesh_->polygons == 0; }
int NavMeshData::tileCount() const { return mesh_ ? mesh_->tiles : 0; }
int NavMeshData::polygonCount() const { return mesh_ ? mesh_->polygons : 0; }
Vector3 NavMeshData::boundsMin() const { return mesh_ ? mesh_->bmin : Vector3(0.0f); }
Vector3 NavMeshData::boundsMax() const { return mesh_ ? mesh_->bmax : Vector3(0.0f); }

}  // namespace engine
