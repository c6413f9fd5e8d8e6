/*
 * Holds the GLSL for meshes, sprites and the finishing pass, and builds one program for each pair
 * of shader and variant bits that is asked for. Use finds or builds the program and makes it
 * current. SetPass and SetDraw then write to the uniform arrays of that current program, so Use
 * has to come before them. Colours leave the mesh shader already multiplied by alpha, which the
 * finishing pass counts on when it adds the background by what alpha leaves free.
 */
#include "engine/graphics/gl/Shaders.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// `pass` is ViewUniforms and `draw` is SurfaceUniforms.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
uniform vec4 pass[13], draw[8];
out vec4 shade;
#if TEXTURED
out vec2 place;
out vec3 glow;
#endif

void main() {
    mat4 toClip = mat4(pass[0], pass[1], pass[2], pass[3]), toWorld = mat4(draw[0], draw[1], draw[2], draw[3]);
    vec3 eye = pass[4].xyz, toKey = pass[5].xyz, key = pass[6].rgb, toFill = pass[7].xyz, fill = pass[8].rgb;
    vec4 fogColor = pass[11], tint = draw[4], emission = draw[5];
    float unlit = draw[7].x, alphaCounts = draw[7].y, covers = draw[7].z;

    vec4 world = toWorld * vec4(position, 1);
    gl_Position = toClip * world;
    vec3 n = normalize(mat3(toWorld) * normal), toEye = eye - world.xyz;
    float range = length(toEye), lit = max(dot(n, toKey), 0.0);
    float gloss = max(dot(n, normalize(toEye / range + toKey)), 0.0);
    gloss = 0.1 * gloss / (24.0 - 23.0 * gloss) * gloss * gloss * lit;
    vec3 light = key * lit + fill * max(dot(n, toFill), 0.0) + mix(pass[10].rgb, pass[9].rgb, n.y * 0.5 + 0.5);
    vec3 linear = mix(color.rgb * light + key * gloss * sqrt(color.rgb), color.rgb, unlit);
    vec3 surface = pow(linear + 1e-6, vec3(1.0 / 2.2)) * tint.rgb;
    vec3 added = emission.rgb * mix(vec3(1), sqrt(color.rgb) * tint.rgb, emission.w);

    float fog = clamp((range - pass[12].x) * pass[12].y, 0.0, 1.0) * fogColor.a;
    float alpha = mix(1.0, color.a * tint.a, alphaCounts);
    surface *= 1.0 - fog;
    added = mix(added, fogColor.rgb * covers, fog);
#if TEXTURED
    shade = vec4(surface, covers) * alpha;
    glow = added * alpha;
    place = uv * draw[6].xy + draw[6].zw;
#else
    shade = vec4(min(surface + added, 1.0), covers) * alpha;
#endif
})";

// The texel is premultiplied (see Uploads), so its product with `shade` needs no further alpha.
// `glow` is added without the texel's colour, and so has to be scaled by the texel's alpha, or it
// would show where the picture is clear.
constexpr const char* kMeshFragment = R"(
in vec4 shade;
out vec4 result;
#if TEXTURED
uniform sampler2D picture;
in vec2 place;
in vec3 glow;
void main() {
    vec4 texel = texture(picture, place, -0.5);
    result = texel * shade + vec4(glow * texel.a, 0);
}
#else
void main() { result = shade; }
#endif
)";

// `pass` is the matrix to clip space.
constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec4 pass[4];
out vec4 shade;
out vec2 place;
void main() {
    gl_Position = mat4(pass[0], pass[1], pass[2], pass[3]) * vec4(position, 1);
    shade = color;
    place = uv;
})";

// The bias keeps the full-size picture in use down to half its size.
constexpr const char* kSpriteFragment = R"(
uniform sampler2D picture;
in vec4 shade;
in vec2 place;
out vec4 result;
void main() {
#if TEXTURED
    result = texture(picture, place, -0.5) * shade;
#else
    result = shade;
#endif
})";

// One quad over the GL viewport. `pass` and `draw` are the two halves of Painter.cpp's finish uniforms.
constexpr const char* kFinishVertex = R"(
uniform vec4 pass[4];
out vec2 place, fromMiddle;
out vec4 background;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1), inView = pass[1].xy + corner * pass[1].zw;
    gl_Position = vec4(corner * 2.0 - 1.0, 0, 1);
    place = corner * pass[0].xy;
    fromMiddle = inView * 2.0 - 1.0;
    background = mix(pass[3], pass[2], inView.y);
})";

// Edges are smoothed by finding which way the brightness slopes, and blurring at right angles to that.
constexpr const char* kFinishFragment = R"(
uniform sampler2D picture;
uniform vec4 draw[3];
in vec2 place, fromMiddle;
in vec4 background;
out vec4 result;

const vec3 kLuma = vec3(0.3, 0.59, 0.11);

float Brightness(vec2 offset) {
    vec4 texel = textureLod(picture, place + offset * draw[0].xy, 0.0);
    return dot(texel.rgb, kLuma) + 0.1 * texel.a;
}

void main() {
#if SMOOTH_EDGES
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 size = abs(along);
    along /= max(min(size.x, size.y) * 2.0 + 0.04, max(size.x, size.y) * 0.7);
    along *= 0.75 * draw[0].xy;
    vec4 color = 0.5 * (textureLod(picture, place + along, 0.0) + textureLod(picture, place - along, 0.0));
#else
    vec4 color = textureLod(picture, place, 0.0);
#endif
    color += background * (1.0 - color.a);
#if GRADED
    color.rgb = mix(vec3(dot(color.rgb, kLuma)), color.rgb, draw[0].z);
    float vignette = smoothstep(draw[2].x, draw[2].y, dot(fromMiddle, fromMiddle)) * draw[1].a;
    color = mix(color, vec4(draw[1].rgb, 1), vignette);
#endif
    result = color;
})";

// Bodies only: Attach puts the version, the precisions and the variant's defines before them.
struct Source {
    const char* vertex;
    const char* fragment;
};
// In the order of the enum Shader, whose value is the index here.
constexpr std::array kSources{Source{kMeshVertex, kMeshFragment}, Source{kSpriteVertex, kSpriteFragment},
                              Source{kFinishVertex, kFinishFragment}};

// Compiles one stage and hands it to the program. Throws with the driver's own message when the
// source is refused.
void Attach(GLuint program, GLenum stage, const char* body, unsigned variant) {
    // A name is defined even when its bit is off, because the bodies test it with #if, and GLSL ES
    // takes an undefined name there as an error. Variant 5 gives TEXTURED 1, SMOOTH_EDGES 0 and
    // GRADED 1.
    const auto define = [variant](const std::string& name, unsigned bit) {
        return "#define " + name + ((variant & bit) != 0 ? " 1\n" : " 0\n");
    };
    // The version has to be the very first line. Fragment shaders have no default precision for
    // float, and samplers default to low precision, so both are set for the two stages alike.
    const std::string source = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n" +
                               define("TEXTURED", kTextured) + define("SMOOTH_EDGES", kSmoothEdges) +
                               define("GRADED", kGraded) + body;
    // Borrows from `source`, which has to live until glShaderSource has copied the text.
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // A longer message is cut to 1023 characters, and the last byte stays zero.
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("the graphics driver refuses a shader: ") + log.data());
    }
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

// Both stages get the same bits, since TEXTURED decides which outputs the mesh's vertex stage has
// and which inputs its fragment stage reads. A mismatch would not link.
GLuint Link(const Source& source, unsigned variant) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, source.vertex, variant);
    Attach(program, GL_FRAGMENT_SHADER, source.fragment, variant);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver cannot link a shader");
    return program;
}

}  // namespace

void Shaders::Use(Shader shader, unsigned variant) {
    // A new entry starts with id 0, which means not built yet. If Link throws, the id stays 0 and
    // current_ is untouched, so the next Use tries again.
    Program& program = programs_[{shader, variant}];
    if (program.id == 0) {
        program.id = Link(kSources.at(static_cast<std::size_t>(shader)), variant);
        // A uniform that the program lacks gives -1, and GL ignores writes to that location. The
        // sprite shader has no `draw`, for one, so SetDraw does nothing there.
        program.passArray = glGetUniformLocation(program.id, "pass");
        program.drawArray = glGetUniformLocation(program.id, "draw");
    }
    // Comparing addresses works because a std::map never moves its entries when others are added.
    // A glUseProgram called elsewhere would go unnoticed here, and the uniforms would then go to
    // the wrong program.
    if (&program != current_) glUseProgram(program.id);
    current_ = &program;
}

// Writes to the program in use, which has to be the one that `location` came from.
void Shaders::SetArray(int location, const void* values, std::size_t bytes) {
    // Counts in vec4 of 16 bytes: the mesh shader's pass[13] takes 208 bytes. Uniform structs
    // therefore have to be whole vec4s, as a remainder would be cut off.
    glUniform4fv(location, static_cast<GLsizei>(bytes / (4 * sizeof(float))), static_cast<const float*>(values));
}

}  // namespace engine
