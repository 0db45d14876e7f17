/*
 * Owns one framebuffer with a colour and a depth-stencil renderbuffer that are created and deleted
 * together. Resize must succeed before Bind, and a frame is drawn between Bind and BlitToScreen or
 * ReadPixels. Both of those leave the content in place, so the frame can be read again.
 */
#include "window/GlFrameTarget.h"

#include <epoxy/gl.h>

namespace engine::window {

GlFrameTarget::~GlFrameTarget() { Release(); }

void GlFrameTarget::Release() {
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
    if (_color) glDeleteRenderbuffers(1, &_color);
    if (_depth) glDeleteRenderbuffers(1, &_depth);
    // Zeroed ids make a second Release harmless and force Resize to build anew.
    _fbo = _color = _depth = 0;
    _width = _height = 0;
}

bool GlFrameTarget::Resize(int width, int height) {
    if (width == _width && height == _height && _fbo) return true;
    Release();
    glGenFramebuffers(1, &_fbo);
    glGenRenderbuffers(1, &_color);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        // Sizes are stored on success only; after a failure they stay 0 and the next Resize tries
        // again.
        Release();
        return false;
    }
    _width = width;
    _height = height;
    return true;
}

void GlFrameTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, _width, _height);
}

void GlFrameTarget::BlitToScreen(int screenWidth, int screenHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Copies colour but not depth; if the sizes differ, the picture is stretched with nearest
    // sampling.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, screenWidth, screenHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> GlFrameTarget::ReadPixels() const {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(_width) * _height * 4);
    if (px.empty()) return px;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    // Rows are packed without padding, as the buffer size assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL rows start at the bottom; images start at the top.
    std::size_t row = static_cast<std::size_t>(_width) * 4;
    // With five rows, 0 swaps with 4 and 1 with 3, while the middle row stays.
    for (int y = 0; y < _height / 2; ++y)
        std::swap_ranges(px.begin() + y * row, px.begin() + (y + 1) * row, px.begin() + (_height - 1 - y) * row);
    return px;
}

}  // namespace engine::window
