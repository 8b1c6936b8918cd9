/*
 * Flattens a glTF file into a single MeshData holding its triangles. Load parses the file and
 * starts at the scene's root nodes; AddNode multiplies transforms down the tree, and AddMesh
 * decodes each triangle primitive and appends it with the resulting world matrix. Read and
 * ReadIndex turn raw buffer bytes into values and check the bounds of each access. Errors in the
 * data are thrown from wherever they are found, and Load adds the file name to them.
 */
#include "engine/render/GltfMesh.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "engine/render/TinyGltf.h"

namespace engine::GltfMesh {
namespace {

// Element `i` of an accessor as up to four floats (normalised integers scaled to 0..1).
glm::vec4 Read(const tinygltf::Model& model, const tinygltf::Accessor& acc, std::size_t i) {
    // at() throws on a bad index, and a negative one converts to a huge unsigned value, so an
    // accessor without a buffer view is rejected too.
    const tinygltf::BufferView& view = model.bufferViews.at(acc.bufferView);
    const tinygltf::Buffer& buffer = model.buffers.at(view.buffer);
    const int comps = tinygltf::GetNumComponentsInType(acc.type);
    const int size = tinygltf::GetComponentSizeInBytes(acc.componentType);
    // A byteStride of 0 means tightly packed elements: three floats then step by 3 * 4 = 12 bytes.
    const std::size_t stride = view.byteStride ? view.byteStride : std::size_t(comps * size);
    const std::size_t offset = view.byteOffset + acc.byteOffset + i * stride;
    if (offset + std::size_t(comps * size) > buffer.data.size()) {
        throw std::runtime_error("an accessor reads past the end of its buffer");
    }
    const unsigned char* p = buffer.data.data() + offset;
    // The fourth value starts at 1 so that a colour stored with three components stays opaque.
    glm::vec4 out(0, 0, 0, 1);
    for (int c = 0; c < comps && c < 4; ++c) {
        switch (acc.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float f;
                // Copied bytewise because the offset comes from the file and need not be aligned
                // for a float.
                std::memcpy(&f, p + c * 4, 4);
                out[c] = f;
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                out[c] = p[c] / 255.0f;
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t s;
                std::memcpy(&s, p + c * 2, 2);
                out[c] = s / 65535.0f;
                break;
            }
            default:
                throw std::runtime_error("unsupported accessor component type");
        }
    }
    return out;
}

// Returns the index as a whole number, unlike Read, which scales integers. The width in bytes
// alone picks the format, and the indices are taken as tightly packed. AddMesh checks the result
// against the vertex count.
std::uint32_t ReadIndex(const tinygltf::Model& model, const tinygltf::Accessor& acc,
                        std::size_t i) {
    const tinygltf::BufferView& view = model.bufferViews.at(acc.bufferView);
    const tinygltf::Buffer& buffer = model.buffers.at(view.buffer);
    const int size = tinygltf::GetComponentSizeInBytes(acc.componentType);
    const std::size_t offset = view.byteOffset + acc.byteOffset + i * size;
    if (offset + size > buffer.data.size())
        throw std::runtime_error("an index reads past its buffer");
    const unsigned char* p = buffer.data.data() + offset;
    if (size == 1) return p[0];
    if (size == 2) {
        std::uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// A full matrix takes precedence over separate parts; glTF and glm both store it column by column,
// so the values copy straight across. Otherwise the result is translation * rotation * scale, so
// scale acts on a point first. A missing part is an empty vector and leaves the matrix as it is.
glm::mat4 NodeMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        glm::mat4 m;
        for (int i = 0; i < 16; ++i) glm::value_ptr(m)[i] = float(node.matrix[i]);
        return m;
    }
    glm::mat4 m(1.0f);
    if (node.translation.size() == 3) {
        m = glm::translate(
            m, glm::vec3(node.translation[0], node.translation[1], node.translation[2]));
    }
    if (node.rotation.size() == 4) {
        // glTF stores a quaternion as x, y, z, w, while this constructor takes w first.
        m *= glm::mat4_cast(glm::quat(float(node.rotation[3]), float(node.rotation[0]),
                                      float(node.rotation[1]), float(node.rotation[2])));
    }
    if (node.scale.size() == 3) {
        m = glm::scale(m, glm::vec3(node.scale[0], node.scale[1], node.scale[2]));
    }
    return m;
}

void AddMesh(const tinygltf::Model& model, const tinygltf::Mesh& mesh, const glm::mat4& world,
             MeshData& out) {
    for (const tinygltf::Primitive& prim : mesh.primitives) {
        // A mode of -1 counts as triangles, the glTF default; strips, fans, lines and points are
        // skipped.
        if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1) continue;
        const auto pos = prim.attributes.find("POSITION");
        if (pos == prim.attributes.end()) continue;
        const tinygltf::Accessor& pa = model.accessors.at(pos->second);
        glm::vec4 base(1.0f);
        if (prim.material >= 0) {
            const auto& f = model.materials.at(prim.material).pbrMetallicRoughness.baseColorFactor;
            if (f.size() == 4) base = {float(f[0]), float(f[1]), float(f[2]), float(f[3])};
        }
        const auto nrm = prim.attributes.find("NORMAL");
        const auto col = prim.attributes.find("COLOR_0");
        // Indices count from the primitive's own first vertex, so each primitive is built apart
        // before being appended to out.
        MeshData part;
        part.vertices.resize(pa.count);
        for (std::size_t i = 0; i < pa.count; ++i) {
            Vertex& v = part.vertices[i];
            v.position = glm::vec3(Read(model, pa, i));
            if (nrm != prim.attributes.end()) {
                v.normal = glm::vec3(Read(model, model.accessors.at(nrm->second), i));
            }
            v.color = base;
            if (col != prim.attributes.end()) {
                v.color *= Read(model, model.accessors.at(col->second), i);
            }
        }
        if (prim.indices >= 0) {
            const tinygltf::Accessor& ia = model.accessors.at(prim.indices);
            for (std::size_t i = 0; i < ia.count; ++i) {
                const std::uint32_t index = ReadIndex(model, ia, i);
                // Past this check, an index in part always names one of its vertices.
                if (index >= pa.count) throw std::runtime_error("an index names a missing vertex");
                part.indices.push_back(index);
            }
        } else {
            for (std::uint32_t i = 0; i < pa.count; ++i) part.indices.push_back(i);
        }
        // Drops an incomplete last triangle: 8 indices become 8 / 3 * 3 = 6.
        part.indices.resize(part.indices.size() / 3 * 3);
        out.Append(part, world);
    }
}

void AddNode(const tinygltf::Model& model, int index, const glm::mat4& parent, MeshData& out,
             int depth) {
    // A node that is its own descendant would otherwise recurse until the stack ran out.
    if (depth > 64) throw std::runtime_error("the node tree is too deep (a cycle?)");
    const tinygltf::Node& node = model.nodes.at(index);
    const glm::mat4 world = parent * NodeMatrix(node);
    if (node.mesh >= 0) AddMesh(model, model.meshes.at(node.mesh), world, out);
    for (int child : node.children) AddNode(model, child, world, out, depth + 1);
}

// Reports success without decoding anything, since only geometry and colour factors are used here;
// returning false would fail the load.
bool NoImages(tinygltf::Image*, const int, std::string*, std::string*, int, int,
              const unsigned char*, int, void*) {
    return true;
}

}  // namespace

MeshData Load(const std::filesystem::path& file) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(NoImages, nullptr);
    tinygltf::Model model;
    std::string err, warn;
    const bool binary = file.extension() == ".glb";
    const bool ok = binary ? loader.LoadBinaryFromFile(&model, &err, &warn, file.string())
                           : loader.LoadASCIIFromFile(&model, &err, &warn, file.string());
    if (!ok) throw std::runtime_error(file.string() + ": cannot read the glTF file: " + err);
    MeshData out;
    try {
        // A negative defaultScene means the file names none, and the first scene is used.
        const int sceneIndex = model.defaultScene >= 0 ? model.defaultScene : 0;
        if (!model.scenes.empty()) {
            for (int node : model.scenes.at(sceneIndex).nodes)
                AddNode(model, node, glm::mat4(1.0f), out, 0);
        } else {
            // With no scene there are no root nodes to start from, so each mesh is added once in
            // its own coordinates and node transforms are not applied.
            for (const tinygltf::Mesh& mesh : model.meshes)
                AddMesh(model, mesh, glm::mat4(1.0f), out);
        }
    } catch (const std::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
    // A file holding only skipped primitives parses well but yields nothing to draw, so it is
    // reported as an error.
    if (out.indices.empty())
        throw std::runtime_error(file.string() + ": the file has no triangles");
    return out;
}

}  // namespace engine::GltfMesh
