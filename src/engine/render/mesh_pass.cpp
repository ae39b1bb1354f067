/*
 * Draws meshes in instanced batches. Prepare drops what is out of view, sorts the rest by depth,
 * gathers it into batches and uploads all instances in one buffer; the two draw methods then walk
 * the same batch list, so it must run before them. Each batch is a range of that buffer, and
 * geometry is uploaded when it is first drawn.
 */
#include "engine/render/mesh_pass.h"

#include <algorithm>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/picture/mesh_renderer.h"
#include "engine/picture/picture.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// The vertex inputs set up in Uploaded take locations 0 to 2.
constexpr GLuint kFirstInstanceInput = 3;

bool IsOpaque(const Material& material) { return material.blend == Blend::Opaque; }

}  // namespace

MeshPass::Uploaded::Uploaded(const Geometry& geometry) {
  // The index buffer binding is part of the vertex array, so the array has to be bound before the
  // indices are filled.
  glBindVertexArray(inputs.id());
  vertices.Fill(geometry.vertices, GL_STATIC_DRAW);
  indices.Fill(geometry.indices, GL_STATIC_DRAW);
  BindInputs(vertices, {.sizes = {3, 3, 4}});
}

void MeshPass::Prepare(const Picture& picture, const CameraView& view) {
  seen_.clear();
  for (const MeshRenderer* renderer : picture.renderers()) {
    if (!renderer->mesh) continue;
    const Extent extent = renderer->mesh->ExtentAt(renderer->transform().matrix());
    if (view.Sees(extent)) seen_.push_back({renderer, view.DepthOf(extent.center)});
  }
  std::sort(seen_.begin(), seen_.end(), [](const Seen& a, const Seen& b) {
    // Equal depths fall back to the id, since std::sort may order ties differently from frame to
    // frame and blended objects would flicker.
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.renderer->instanceId() < b.renderer->instanceId();
  });

  placed_.clear();
  batches_.clear();
  // Going nearest first means that each batch is created by its nearest object, which gives the
  // batches their own order.
  for (const Seen& seen : seen_) Place(*seen.renderer, seen.renderer->mesh->ShownAt(seen.depth));
  LayOutInstances();
  instanceBuffer_.Fill(instances_);

  // The opaque batches stay nearest first, and the others end up behind them, farthest first.
  const auto blended =
      std::stable_partition(batches_.begin(), batches_.end(),
                            [](const Batch& batch) { return IsOpaque(*batch.material); });
  std::reverse(blended, batches_.end());
  // Being stable, this keeps the depth order among materials of equal order.
  std::stable_sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) {
    return a.material->order < b.material->order;
  });
}

void MeshPass::DrawOpaque(Gpu& gpu) {
  Gpu::SetDepth(Gpu::Depth::TestAndWrite);
  for (const Batch& batch : batches_) {
    if (IsOpaque(*batch.material)) Draw(gpu, batch);
  }
}

void MeshPass::DrawBlended(Gpu& gpu) {
  Gpu::SetDepth(Gpu::Depth::Test);
  for (const Batch& batch : batches_) {
    if (!IsOpaque(*batch.material)) Draw(gpu, batch);
  }
}

void MeshPass::Place(const MeshRenderer& renderer, const Mesh& mesh) {
  const Matrix& matrix = renderer.transform().matrix();
  const float volume = glm::determinant(glm::mat3(matrix));
  // A matrix that flattens space is skipped. A negative determinant, such as -1 for a scale of
  // (-1, 1, 1), means that the mesh is mirrored.
  if (volume == 0) return;
  // The matrix is stored by columns; transposed, its first three give the rows. The fourth is
  // dropped, being 0, 0, 0, 1 for a world matrix.
  const Matrix rows = glm::transpose(matrix);
  // Slots without a material, and materials without a slot, are left out.
  for (size_t i = 0; i < std::min(mesh.slots().size(), renderer.materials.size()); ++i) {
    const Geometry& geometry = mesh.slots()[i];
    const Material* material = renderer.materials[i].shown();
    if (material == nullptr || geometry.indices.empty()) continue;
    const size_t batch = BatchFor({&mesh, &geometry, material, volume < 0});
    ++batches_[batch].count;
    placed_.push_back({batch, {{rows[0], rows[1], rows[2]}, material->color()}});
  }
}

// Returns the index of a batch that can take the object, adding one if none can. The batch draws
// with the material of its first object, so DrawsLike has to cover whatever affects the picture.
size_t MeshPass::BatchFor(const Batch& like) {
  for (size_t i = 0; i < batches_.size(); ++i) {
    const Batch& batch = batches_[i];
    if (batch.geometry == like.geometry && batch.mirrored == like.mirrored &&
        batch.material->DrawsLike(*like.material)) {
      return i;
    }
  }
  batches_.push_back(like);
  return batches_.size() - 1;
}

void MeshPass::LayOutInstances() {
  int next = 0;
  for (Batch& batch : batches_) {
    batch.first = next;
    // Turns counts into places: counts of 2 and 3 give firsts of 0 and 2 and a total of 5. The
    // counts restart at 0 and grow back below, serving as write positions.
    next += std::exchange(batch.count, 0);
  }
  instances_.resize(next);
  for (const Placed& placed : placed_) {
    Batch& batch = batches_[placed.batch];
    instances_[batch.first + batch.count++] = placed.instance;
  }
  for (const Batch& batch : batches_) {
    const auto first = instances_.begin() + batch.first;
    // Instances were placed nearest first, and blending needs the farthest drawn first.
    if (!IsOpaque(*batch.material)) std::reverse(first, first + batch.count);
  }
}

void MeshPass::Draw(Gpu& gpu, const Batch& batch) {
  const std::optional<Vector3>& stretchFrom = batch.mesh->stretchFrom;
  // The fourth component tells a real point, 1, from none, 0. It is set on each draw because a
  // program keeps its uniforms between batches.
  gpu.Use(*batch.material).Set("stretchFrom", stretchFrom ? Vector4(*stretchFrom, 1) : Vector4(0));
  Gpu::SetBlend(batch.material->blend);
  Gpu::SetDoubleSided(batch.material->doubleSided);
  glFrontFace(batch.mirrored ? GL_CCW : GL_CW);

  glBindVertexArray(
      uploaded_.try_emplace(batch.geometry, *batch.geometry).first->second.inputs.id());
  // Repeated for each batch, since the vertex array remembers the offset of the range that was
  // drawn with it last.
  BindInputs(instanceBuffer_, {.firstLocation = kFirstInstanceInput,
                               .sizes = {4, 4, 4, 4},
                               .perInstance = true,
                               .firstRecord = static_cast<size_t>(batch.first)});
  gpu.DrawIndexed(0, static_cast<int>(batch.geometry->indices.size()), batch.count);
  // Restores the winding that Gpu set at the start, on which other passes rely.
  glFrontFace(GL_CW);
}

}  // namespace engine
