#pragma once
// Meshes on the GPU: each mesh is uploaded once (one vertex buffer of
// position, normal and uv, one index buffer, one vertex array) the first
// time it is drawn, and kept while it is drawn. Entries not drawn for a
// while are let go, so meshes freed by the game don't pile up.
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace app {

struct GlMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei indexCount = 0;
    bool flatNormals = false;  // every triangle's corners share one normal
};

class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The uploaded mesh; null for a mesh without triangles.
    const GlMesh* get(const engine::Mesh& mesh);
    // Lets go of meshes not drawn for `idleFrames` frames; call once a frame.
    void endFrame(std::uint64_t idleFrames = 600);
    std::size_t size() const { return entries_.size(); }
    std::uint64_t uploads() const { return uploads_; }

private:
    struct Entry {
        GlMesh gl;
        // What the mesh held when uploaded: a new mesh at a freed one's
        // address is told apart by its buffers.
        const void* positions = nullptr;
        const void* indices = nullptr;
        std::size_t vertexCount = 0;
        std::size_t indexCount = 0;
        std::uint64_t lastUsed = 0;
    };
    static void release(Entry& e);
    std::unordered_map<const engine::Mesh*, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t uploads_ = 0;
};

}  // namespace app
