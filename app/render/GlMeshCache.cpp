/*
 * Keeps GPU copies of meshes, keyed by the mesh's address. get uploads on first use or when the
 * mesh's buffers have changed, and stamps the entry with the current frame; endFrame advances that
 * frame and frees entries whose stamp is too old. The GL calls, those of the destructor included,
 * need the GL context to be current.
 */
#include "app/render/GlMeshCache.h"

#include <algorithm>
#include <vector>

namespace app {

GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, e] : entries_) release(e);
}

void GlMeshCache::release(Entry& e) {
    if (e.gl.vao) glDeleteVertexArrays(1, &e.gl.vao);
    if (e.gl.vbo) glDeleteBuffers(1, &e.gl.vbo);
    if (e.gl.ibo) glDeleteBuffers(1, &e.gl.ibo);
    // Zeroed names mark the entry as empty, so a second release deletes nothing.
    e.gl = {};
}

const GlMesh* GlMeshCache::get(const engine::Mesh& mesh) {
    if (mesh.indices.size() < 3 || mesh.positions.empty()) return nullptr;
    auto [it, fresh] = entries_.try_emplace(&mesh);
    Entry& e = it->second;
    e.lastUsed = frame_;
    // Only buffer addresses and sizes are compared, not contents: a mesh edited in place with the
    // same sizes counts as unchanged. The stored pointers are never read through.
    if (!fresh && e.positions == mesh.positions.data() && e.indices == mesh.indices.data() &&
        e.vertexCount == mesh.positions.size() && e.indexCount == mesh.indices.size())
        return &e.gl;

    // Interleaved: position, normal, uv.
    const std::size_t n = mesh.positions.size();
    std::vector<float> data;
    data.reserve(n * 8);
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec3& p = mesh.positions[i];
        // Missing normals point up and missing uvs are zero, so short arrays are not read past
        // their end.
        const glm::vec3 nrm = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
        data.insert(data.end(), {p.x, p.y, p.z, nrm.x, nrm.y, nrm.z, uv.x, uv.y});
    }
    // Indices past the vertices would read outside the buffer: drawn as the first vertex.
    std::vector<std::uint32_t> indices(mesh.indices);
    for (std::uint32_t& i : indices)
        if (i >= n) i = 0;

    // A changed mesh keeps its GL names; glBufferData below replaces their storage.
    if (!e.gl.vao) {
        glGenVertexArrays(1, &e.gl.vao);
        glGenBuffers(1, &e.gl.vbo);
        glGenBuffers(1, &e.gl.ibo);
    }
    glBindVertexArray(e.gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    // The index buffer binding is recorded in the bound vertex array, so the array must stay bound
    // until the setup is done.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gl.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glBindVertexArray(0);

    // Drops an incomplete last triangle: 7 indices draw 6.
    e.gl.indexCount = static_cast<GLsizei>(indices.size() - indices.size() % 3);
    e.gl.flatNormals = true;
    // Each vertex takes 8 floats with the normal from the fourth on, so vertex 2 has its normal at
    // 19.
    const auto normalAt = [&](std::uint32_t i) { return &data[i * 8 + 3]; };
    // Corners are compared exactly, after bad indices were replaced; one differing corner settles
    // it.
    for (std::size_t t = 0; t + 2 < indices.size() && e.gl.flatNormals; t += 3)
        for (std::size_t c = 1; c < 3; ++c)
            if (!std::equal(normalAt(indices[t]), normalAt(indices[t]) + 3, normalAt(indices[t + c])))
                e.gl.flatNormals = false;
    e.positions = mesh.positions.data();
    e.indices = mesh.indices.data();
    e.vertexCount = mesh.positions.size();
    e.indexCount = mesh.indices.size();
    ++uploads_;
    return &e.gl;
}

void GlMeshCache::endFrame(std::uint64_t idleFrames) {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // The frame was already advanced, so a mesh drawn just now has an age of 1. With 600 idle
        // frames it goes at age 601, and pointers that get returned for it end there.
        if (frame_ - it->second.lastUsed > idleFrames) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace app
