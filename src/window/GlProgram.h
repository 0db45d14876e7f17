#pragma once
// GlProgram: one linked GLSL program with cached uniform locations.
#include "engine/base/Math.h"

#include <string>
#include <unordered_map>

namespace engine::window {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // Compiles and links; on failure `error` holds the driver's log and false is returned.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const;
    unsigned Id() const { return _id; }

    void Set(const char* name, int v);
    void Set(const char* name, float v);
    void Set(const char* name, const Vec2& v);
    void Set(const char* name, const Vec3& v);
    void Set(const char* name, const Vec4& v);
    void Set(const char* name, const Mat4& m);

private:
    int Location(const char* name);
    unsigned _id = 0;
    std::unordered_map<std::string, int> _locations;
};

}  // namespace engine::window
