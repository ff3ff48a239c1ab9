/*
 * Holds the GLSL of both stages, which cannot compile alone. The names tested by #if, and
 * MAX_BONES, must be defined in front as numbers, because `ADDS == 1` is also used as a value. The
 * #version line and the default float precision must come from there too. The outputs of the
 * vertex stage must match the inputs of the fragment stage in name and type.
 */
#include "platform/gl/shader_source.h"

// Without a GPU every value handed from vertex to pixel is costly, so haze is worked out for each
// vertex and, where there is no texture, folded into its colour.
namespace fangrove {

// Each column of `toWorld` holds a row of an affine matrix, hence the transpose of `model` and the
// vector on the left of the product; bones must come in that layout. A vertex colour's alpha of 1
// holds a swaying vertex still, and 0 lets it move by up to 0.07 along x. With a haze range of 10
// to 50, a vertex 30 away gets a `vHaze` of 0.5.
const std::string_view vertexShaderSource = R"glsl(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec4 weights;
layout(location = 5) in vec4 joints;

uniform mat4 model, view, projection;
uniform vec4 tint, uvTransform, haze;
uniform vec2 hazeRange;
uniform float time;
#if SKINNED
uniform mat3x4 bones[MAX_BONES];
#endif

out vec4 vColor;
out vec2 vUv, vDetailUv;
out vec3 vNormal, vToEye;
out float vHaze;

void main() {
#if SKINNED
    ivec4 bone = ivec4(joints);
    mat3x4 toWorld = bones[bone.x] * weights.x + bones[bone.y] * weights.y +
                     bones[bone.z] * weights.z + bones[bone.w] * weights.w;
#else
    mat3x4 toWorld = mat3x4(transpose(model));
#endif
    vec3 world = vec4(position, 1.0) * toWorld;
#if SWAYS
    float phase = time * 1.7 + world.x * 0.6 + world.z * 0.45;
    world.xz += (1.0 - color.a) * 0.05 * vec2(sin(phase) + 0.4 * sin(phase * 2.3), cos(phase * 0.8));
#endif
    vec4 fromEye = view * vec4(world, 1.0);
    gl_Position = projection * fromEye;

    vColor = color * tint;
    vUv = uv * uvTransform.xy + uvTransform.zw;
    vUv.y = 1.0 - vUv.y;
    vDetailUv = world.xz * 0.5;
    vNormal = mat3(view) * (vec4(normal, 0.0) * toWorld);
    vToEye = -normalize(fromEye.xyz);

    vHaze = 0.0;
#if HAZY
    vHaze = clamp((length(fromEye.xyz) - hazeRange.x) / (hazeRange.y - hazeRange.x), 0.0, 1.0);
#if !LIT
    vColor.rgb *= 1.0 - vHaze;
#if !TEXTURED && !ADDS
    vColor.rgb += haze.rgb * vHaze;
#endif
#endif
#endif
}
)glsl";

// Results that blend leave with colour already multiplied by alpha; an alpha of 0 under ADDS then
// adds light without dimming what lies behind. For lettering, edges of 0.45 and 0.55 with a blur
// of 0.05 turn a field of 0.5 into a coverage of 0.5. Detail is doubled so that a mid grey changes
// nothing. Unlit textured surfaces add haze after the texel, which would otherwise tint it; the
// vertex stage has already dimmed their colour to make room.
const std::string_view fragmentShaderSource = R"glsl(
uniform sampler2D image, detail;
uniform vec4 haze, sun, shade, shadowColor, edges;
uniform vec2 shadowOffset;
uniform float gloss;

in vec4 vColor;
in vec2 vUv, vDetailUv;
in vec3 vNormal, vToEye;
in float vHaze;
out vec4 result;

#if FONT
float Coverage(float field, vec2 edge, float blur) {
    return clamp((field - edge.x + blur) / (edge.y - edge.x + 2.0 * blur), 0.0, 1.0);
}

void main() {
    float field = texture(image, vUv, -0.5).r;
    float blur = max(length(vec2(dFdx(field), dFdy(field))) * 0.5, 0.001);
    float glyph = Coverage(field, edges.xy, blur);
    float fill = glyph * vColor.a;
    float shadow = Coverage(texture(image, vUv + shadowOffset, -0.5).r, edges.zw, blur);
    // None lies behind the glyph, or a fading text would turn grey.
    shadow *= shadowColor.a * (1.0 - glyph);
    result = vec4(vColor.rgb * fill + shadowColor.rgb * shadow, fill + shadow);
}
#else

#if LIT
// The light keeps its place relative to the viewer, so a creature is well lit wherever it stands.
vec3 Light(vec3 albedo) {
    const vec3 toSun = normalize(vec3(-0.5, 0.7, -0.55));
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float facing = dot(n, toSun);
    vec3 ambient = mix(shade.rgb, vec3(0.6), 0.5) * (0.88 + 0.2 * n.y);
    vec3 lit = albedo * (ambient + mix(sun.rgb, vec3(1.0), 0.35) * 0.66 * smoothstep(-0.25, 1.0, facing));
#if FINE
    float rim = 1.0 - clamp(dot(n, vToEye), 0.0, 1.0);
    lit += (albedo + 0.25) * sun.rgb * (rim * rim * rim * (0.22 + 0.2 * n.y));
    float alignment = max(dot(n, normalize(toSun + vToEye)), 0.0);
    float sharpness = 8.0 + 120.0 * gloss * gloss * gloss;
    lit += sun.rgb * (gloss * gloss * 0.8 * pow(alignment, sharpness));
#endif
    return lit;
}
#endif

void main() {
    result = vColor;
#if TEXTURED
    vec4 texel = texture(image, vUv);
#if CUTS_OUT
    if (texel.a < 0.5)
        discard;
#endif
    result *= texel;
#endif
#if DETAILED
    result.rgb *= texture(detail, vDetailUv).r * 2.0;
#endif
#if LIT
    result.rgb = mix(Light(result.rgb), haze.rgb, vHaze);
#elif HAZY && TEXTURED && !ADDS
    result.rgb += haze.rgb * vHaze;
#endif
#if BLENDS
    result = vec4(result.rgb * result.a, ADDS == 1 ? 0.0 : result.a);
#else
    result.a = 1.0;
#endif
}
#endif
)glsl";

} // namespace fangrove
