#include "Engine/Rendering/Gl/GpuMesh.h"

#include <span>

namespace Orvane::Engine {

GpuMesh::GpuMesh(const std::shared_ptr<const Mesh>& mesh) : _source(mesh) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    std::vector<float> numbers;
    GLuint location = 0;
    const auto addAttribute = [&]<class T>(const std::vector<T>& values) {
        if (!values.empty()) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, T::length(), GL_FLOAT, GL_FALSE, 0,
                                  BufferOffset(numbers.size() * sizeof(float)));
            const auto* first = reinterpret_cast<const float*>(values.data());
            numbers.insert(numbers.end(), first, first + values.size() * T::length());
        }
        ++location;
    };
    addAttribute(mesh->positions);
    addAttribute(mesh->normals);
    addAttribute(mesh->uvs);
    addAttribute(mesh->lightmapUvs);
    addAttribute(mesh->colors);
    addAttribute(mesh->joints);
    addAttribute(mesh->jointWeights);
    for (const Mesh::BlendShape& shape : mesh->blendShapes) {
        addAttribute(shape.offsets);
    }
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(numbers))), numbers.data(), GL_STATIC_DRAW);

    std::vector<std::uint32_t> indices;
    for (const auto& corners : mesh->subMeshes) {
        Part& part = _parts.emplace_back(Part{indices.size(), static_cast<int>(corners.size())});
        for (const std::uint32_t corner : corners) {
            part.bounds.Encapsulate(mesh->positions.at(corner));
        }
        indices.insert(indices.end(), corners.begin(), corners.end());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))), indices.data(),
                 GL_STATIC_DRAW);
}

void GpuMesh::Draw(const Part& part) const {
    glBindVertexArray(_layout);
    glDrawElements(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT,
                   BufferOffset(part.firstIndex * sizeof(std::uint32_t)));
}

}  // namespace Orvane::Engine
