#pragma once
// GlFrameTarget: the off-screen colour + depth buffer a frame is drawn into, then shown; it keeps
// the last finished frame readable for screenshots at any time.
#include <cstdint>
#include <vector>

namespace engine::window {

class GlFrameTarget {
public:
    GlFrameTarget() = default;
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;
    ~GlFrameTarget();

    // (Re)creates the buffers when the size changed; false when the driver refuses them.
    bool Resize(int width, int height);
    void Bind() const;
    // Copies the picture to the window's default framebuffer.
    void BlitToScreen(int screenWidth, int screenHeight) const;
    // RGBA rows, top row first.
    std::vector<std::uint8_t> ReadPixels() const;
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    void Release();
    unsigned _fbo = 0;
    unsigned _color = 0;
    unsigned _depth = 0;
    int _width = 0;
    int _height = 0;
};

}  // namespace engine::window
