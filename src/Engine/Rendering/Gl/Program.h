#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Gl/GlObject.h"

#include <map>
#include <span>

namespace Orvane::Engine {

/// A linked pair of shaders. Uniforms are named by string literals; setting one that the shaders lack does nothing.
class Program {
public:
    /// Both shaders begin with the prelude. Throws std::runtime_error with the driver's message.
    Program(std::string_view prelude, std::string_view vertexShader, std::string_view fragmentShader);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    /// Comes before Set.
    void Use() const { glUseProgram(_name); }

    void Set(std::string_view name, int value) { glUniform1i(Location(name), value); }
    void Set(std::string_view name, float value) { glUniform1f(Location(name), value); }
    void Set(std::string_view name, Vec2 value) { glUniform2f(Location(name), value.x, value.y); }
    void Set(std::string_view name, Vec3 value) { Set(name, std::span<const Vec3>(&value, 1)); }
    void Set(std::string_view name, Vec4 value) { Set(name, std::span<const Vec4>(&value, 1)); }
    void Set(std::string_view name, const Mat4& value) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x); }
    void Set(std::string_view name, std::span<const Vec3> values);
    void Set(std::string_view name, std::span<const Vec4> values);

private:
    GLint Location(std::string_view name);

    GLuint _name = glCreateProgram();
    std::map<std::string_view, GLint> _locations;
};

}  // namespace Orvane::Engine
