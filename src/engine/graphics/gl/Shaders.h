// The three shaders. A software rasteriser pays for every operation on every pixel, so light and fog are worked out per
// vertex, and what a draw does not need is compiled out.
#pragma once

#include <map>
#include <utility>

namespace engine {

enum class Shader { Mesh, Sprite, Finish };

// Bits that choose a shader's variant.
constexpr unsigned kTextured = 1, kSmoothEdges = 2, kGraded = 4;

class Shaders {
public:
    Shaders() = default;
    Shaders(const Shaders&) = delete;
    Shaders& operator=(const Shaders&) = delete;

    // Each variant is compiled when first used. Throws std::runtime_error if the driver refuses it.
    void Use(Shader shader, unsigned variant);

    // Every shader takes its values as two arrays of vec4: those of the pass, and those of the one draw.
    template <class Uniforms>
    void SetPass(const Uniforms& values) {
        SetArray(current_->passArray, &values, sizeof values);
    }
    template <class Uniforms>
    void SetDraw(const Uniforms& values) {
        SetArray(current_->drawArray, &values, sizeof values);
    }

private:
    struct Program {
        unsigned id = 0;
        int passArray = -1;
        int drawArray = -1;
    };

    static void SetArray(int location, const void* values, std::size_t bytes);

    std::map<std::pair<Shader, unsigned>, Program> programs_;
    const Program* current_ = nullptr;
};

}  // namespace engine
