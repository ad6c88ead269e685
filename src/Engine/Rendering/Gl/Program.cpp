/*
 * Builds a program from two shader bodies that share a prelude, and remembers where its uniforms
 * are. The constructor compiles, attaches and links, and judges success by the link alone, adding
 * the compile messages to the error. The setters find their uniform through Location and write to
 * the program in use, not necessarily to this one.
 */
#include "Engine/Rendering/Gl/Program.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace Orvane::Engine {
namespace {

using InfoLog = std::array<char, 2048>;

/// Returns the compiler's messages.
std::string Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    // The version line has to come first, and the prelude's defines have to precede the body that
    // tests them.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}{}", prelude, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion, and goes once the program does.
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

Program::Program(std::string_view prelude, std::string_view vertexShader, std::string_view fragmentShader) {
    const std::string messages = Attach(_name, GL_VERTEX_SHADER, prelude, vertexShader) +
                                 Attach(_name, GL_FRAGMENT_SHADER, prelude, fragmentShader);
    glLinkProgram(_name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        InfoLog log{};
        glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
        // The destructor does not run when a constructor throws.
        glDeleteProgram(_name);
        throw std::runtime_error(fmt::format("the graphics driver rejects a shader: {}{}", messages, log.data()));
    }
}

void Program::Set(std::string_view name, std::span<const Vec3> values) {
    glUniform3fv(Location(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Program::Set(std::string_view name, std::span<const Vec4> values) {
    glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

GLint Program::Location(std::string_view name) {
    // The map keeps views, not copies, so a name's characters must outlive the program.
    const auto [entry, isNew] = _locations.try_emplace(name);
    if (isNew) {
        entry->second = glGetUniformLocation(_name, std::string(name).c_str());
    }
    return entry->second;
}

}  // namespace Orvane::Engine
