/*
 * Builds one program for a set of features by putting their defines before the shared shader
 * sources, then sets its uniforms by name. Uniform calls act on the program in use, so Use must
 * come before Set and SetBones.
 */
#include "platform/gl/gl_program.h"

#include "platform/draw/renderer.h"
#include "platform/gl/shader_source.h"

#include <fmt/core.h>
#include <glm/gtc/type_ptr.hpp>

#include <stdexcept>

namespace fangrove {

namespace {

std::string Preamble(const ShaderFeatures& features) {
    const std::initializer_list<std::pair<const char*, int>> defines{
        {"TEXTURED", features.textured}, {"DETAILED", features.detailed},
        {"SKINNED", features.skinned},   {"SWAYS", features.sways},
        {"CUTS_OUT", features.cutsOut},  {"HAZY", features.hazy},
        {"LIT", features.lit},           {"FINE", features.fine},
        {"FONT", features.font},         {"BLENDS", features.blends},
        {"ADDS", features.adds},         {"MAX_BONES", Skin::maxBones},
    };
    // The version has to be the first line of a shader, so the defines come after it.
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    for (const auto& [name, value] : defines)
        text += fmt::format("#define {} {}\n", name, value);
    return text;
}

template <auto getLog>
std::string InfoLog(GLuint object) {
    // Longer messages are cut at 1023 characters, and the zeroed array gives an empty string when
    // there are none.
    std::array<char, 1024> log{};
    getLog(object, log.size(), nullptr, log.data());
    return log.data();
}

/// Gives the compiler's messages.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while attached to the program. Its log can therefore
    // still be read below.
    glDeleteShader(shader);
    return InfoLog<glGetShaderInfoLog>(shader);
}

} // namespace

GlProgram::GlProgram(const ShaderFeatures& features) : program(glCreateProgram()) {
    const std::string preamble = Preamble(features);
    std::string log = Attach(program, GL_VERTEX_SHADER, preamble + std::string(vertexShaderSource));
    log += Attach(program, GL_FRAGMENT_SHADER, preamble + std::string(fragmentShaderSource));
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that failed to compile is also caught here, as its program cannot link.
    if (!linked) {
        log += InfoLog<glGetProgramInfoLog>(program);
        // The destructor does not run when the constructor throws.
        glDeleteProgram(program);
        throw std::runtime_error("The graphics driver refused a shader: " + log);
    }
    Use();
    glUniform1i(Location("image"), imageUnit);
    glUniform1i(Location("detail"), detailUnit);
}

GlProgram::~GlProgram() {
    glDeleteProgram(program);
}

GLint GlProgram::Location(const char* name) {
    if (const auto found = locations.find(name); found != locations.end())
        return found->second;
    // A name that the program does not use gives -1, which is kept too, and OpenGL ignores values
    // set there.
    return locations[name] = glGetUniformLocation(program, name);
}

void GlProgram::Set(const char* name, float value) {
    glUniform1f(Location(name), value);
}

void GlProgram::Set(const char* name, Vec2 value) {
    glUniform2f(Location(name), value.x, value.y);
}

void GlProgram::Set(const char* name, Vec4 value) {
    glUniform4fv(Location(name), 1, glm::value_ptr(value));
}

void GlProgram::Set(const char* name, const Mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void GlProgram::SetBones(std::span<const Mat4> bones) {
    // Three rows a bone keep a full skin within the uniforms that every device offers.
    std::vector<glm::mat3x4> rows;
    // Transposing turns rows into columns, and the conversion drops the fourth, which is 0, 0, 0,
    // 1 for a bone's transform. Fifty bones take 150 vectors instead of 200.
    for (const Mat4& bone : bones)
        rows.emplace_back(glm::transpose(bone));
    // There must be at least one bone, since front is called on the list.
    glUniformMatrix3x4fv(Location("bones"), static_cast<GLsizei>(rows.size()), GL_FALSE,
                         glm::value_ptr(rows.front()));
}

} // namespace fangrove
