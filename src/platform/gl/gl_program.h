#pragma once

#include "platform/gl/shader_features.h"

#include <GLES3/gl3.h>

#include <map>
#include <span>
#include <string>

namespace fangrove {

/// The shader source, compiled for one set of features.
class GlProgram {
public:
    static constexpr int imageUnit = 0;
    static constexpr int detailUnit = 1;

    /// Throws when the driver refuses it.
    explicit GlProgram(const ShaderFeatures& features);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { glUseProgram(program); }

    // For the program in use. A uniform that it lacks is ignored.
    void Set(const char* name, float value);
    void Set(const char* name, Vec2 value);
    void Set(const char* name, Vec4 value);
    void Set(const char* name, Color value) { Set(name, Vec4{value.r, value.g, value.b, value.a}); }
    void Set(const char* name, const Mat4& value);
    void SetBones(std::span<const Mat4> bones);

private:
    GLint Location(const char* name);

    GLuint program;
    std::map<std::string, GLint, std::less<>> locations;
};

} // namespace fangrove
