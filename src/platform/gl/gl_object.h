/*
 * Ties an OpenGL name to the lifetime of a C++ object, with the functions that generate and delete
 * it as template arguments.
 */
#pragma once

#include <GLES3/gl3.h>

namespace fangrove {

/// Owns one of OpenGL's named objects.
template <auto generate, auto destroy>
class GlObject {
public:
    GlObject() { generate(1, &name); }
    // A copy would delete the same name a second time, so an owner can be neither copied nor
    // moved.
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { destroy(1, &name); }

    GLuint Name() const { return name; }

private:
    GLuint name = 0;
};

using GlBufferObject = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArrayObject = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTextureObject = GlObject<glGenTextures, glDeleteTextures>;
using GlSamplerObject = GlObject<glGenSamplers, glDeleteSamplers>;
using GlFramebufferObject = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbufferObject = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

} // namespace fangrove
