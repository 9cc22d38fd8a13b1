/*
 * Creates, fills, reads back and deletes the textures and framebuffers a device draws with,
 * compiles its shader stages and links them into programs. Pixels pass in and out as 32-bit ARGB
 * words, rows from the top down, whatever the texture keeps inside. Texture work runs within a
 * GlContext::Scope and marks the context as disturbed, so that GlDevice::ApplyState sends its
 * bindings again. Writing and reading first flush gathered draws, which keeps them in order with
 * the pixels. LinkProgram opens no scope, so its caller must already have the context current.
 */
#include "platform/GlResources.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/SampledAtTexCoord.h"

namespace platform {
namespace {

// Decides three things that must agree: whether sampling forces alpha to one, whether a texture
// starts out as opaque, and whether Read fills in the alpha. A format not listed counts as having
// none.
bool HasAlpha(PixelFormat format) {
    return format == PixelFormat::Argb8888 || format == PixelFormat::Argb1555 ||
           format == PixelFormat::Argb2101010 || format == PixelFormat::Alpha8;
}

// The storage of the bound texture: a white-throughout picture keeps only its alpha and samples as
// white with that alpha, the others keep all four channels.
void SpecifyStorage(PixelFormat format, int width, int height) {
    if (format == PixelFormat::Alpha8) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        // A stored byte of 0x80 samples as (1, 1, 1, 128/255), so a shader needs no special case
        // for this format.
        const GLint whiteWithAlpha[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, whiteWithAlpha);
        return;
    }
    // BGRA with the reversed packed type matches a word laid out as 0xAARRGGBB on any byte order.
    // Every format but Alpha8 is stored with eight bits a channel.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    if (!HasAlpha(format)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
    }
}

// The alpha bytes of the rectangle's ARGB words, packed row by row.
std::vector<std::uint8_t> AlphaOf(const PixelRect& rect, const std::uint32_t* argb, int pitch) {
    // `argb` points at the rectangle's first pixel, not the image's, and the pitch counts words.
    // For a rectangle 2 wide with pitch 5, the pixel at x 1, y 1 is read from word 6 and stored as
    // byte 3.
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            alpha[static_cast<std::size_t>(y) * width + x] =
                static_cast<std::uint8_t>(argb[static_cast<std::size_t>(y) * pitch + x] >> 24);
        }
    }
    return alpha;
}

// Looks at the first `width` words of each row and ignores the rest of the pitch. The first row
// with a texel below full alpha ends the search.
bool AllOpaque(const std::uint32_t* argb, int pitch, int width, int height) {
    for (int row = 0; row < height; ++row) {
        const std::uint32_t* line = argb + static_cast<std::ptrdiff_t>(row) * pitch;
        if (!std::all_of(line, line + width, [](std::uint32_t pixel) { return (pixel >> 24) == 0xFF; })) {
            return false;
        }
    }
    return true;
}

// Callers pass a 4096-byte string padded with zeros; printing through c_str() stops at the first
// zero and leaves the padding out.
void WriteLog(const char* what, const std::string& log) {
    std::fprintf(stderr, "%s: %s\n", what, log.c_str());
}

}  // namespace

std::shared_ptr<GlTexture> GlTexture::Create(std::shared_ptr<GlContext> context, int width, int height,
                                             PixelFormat format, TextureUse use, bool backBuffer) {
    std::shared_ptr<GlTexture> texture(
        new GlTexture(std::move(context), width, height, format, use, backBuffer));
    // When building fails, the pointer releases the texture, and its destructor deletes whatever
    // objects had been made by then.
    if (!texture->Build()) {
        return nullptr;
    }
    return texture;
}

// Build is not called, so all object names stay 0, and framebuffer 0 is the window's own. The
// buffer counts as a back buffer, which keeps it from being written to or set as a stage's
// texture.
std::shared_ptr<GlTexture> GlTexture::CreateWindowBuffer(std::shared_ptr<GlContext> context, int width,
                                                         int height, PixelFormat format) {
    std::shared_ptr<GlTexture> texture(
        new GlTexture(std::move(context), width, height, format, TextureUse::RenderTarget, true));
    texture->inWindow_ = true;
    return texture;
}

bool GlTexture::Build() {
    opaque_ = !HasAlpha(format_);
    GlContext::Scope scope(*context_);
    context_->Disturb();
    // Errors left by earlier calls are emptied first, so that the check at the end speaks for this
    // texture alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    if (format_ == PixelFormat::Alpha8 && use_ != TextureUse::Image) {
        return false;  // nothing draws into a picture of one channel
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // With the top level as the last one, the texture is complete without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // The texture has one level, so the device's samplers need no mipmaps.
    SpecifyStorage(format_, width_, height_);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (use_ == TextureUse::RenderTarget) {
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        // Only a back buffer gets depth and stencil. In other targets the depth test has no buffer
        // to compare with and lets everything pass.
        if (backBuffer_) {
            glGenRenderbuffers(1, &depthStencil_);
            glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                      depthStencil_);
        }
        // The framebuffer is unbound before the result is acted on, so a failure does not leave it
        // bound; its name is deleted by the destructor.
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            return false;
        }
        // A new target starts black, as the texture's memory is undefined until drawn.
        std::vector<std::uint32_t> black(static_cast<std::size_t>(width_) * height_, 0);
        // The texture was unbound above and has to be bound again for the upload. The words are
        // zero, so a target with alpha starts fully transparent as well as black.
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                        black.data());
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    return glGetError() == GL_NO_ERROR;
}

// No flush here: gathered draws hold their textures, so a texture ends only once no draw waits
// for it, and a flush could run inside the device's own change of state that released it.
GlTexture::~GlTexture() {
    GlContext::Scope scope(*context_);
    context_->Disturb();
    // OpenGL ignores the name 0 in these calls, so window buffers and half-built textures need no
    // separate path.
    glDeleteRenderbuffers(1, &depthStencil_);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

// The rectangle is in texture coordinates, and `argb` holds its first pixel with `pitch` words
// from row to row. Back buffers, empty rectangles, ones that reach outside and a pitch shorter
// than a row are refused before OpenGL is touched.
bool GlTexture::Write(const PixelRect& rect, const std::uint32_t* argb, int pitch) {
    if (backBuffer_ || argb == nullptr || rect.left < 0 || rect.top < 0 || rect.right > width_ ||
        rect.bottom > height_ || rect.left >= rect.right || rect.top >= rect.bottom ||
        pitch < rect.right - rect.left) {
        return false;
    }
    GlContext::Scope scope(*context_);
    // Draws gathered earlier must sample the old pixels, so they go out before the texture
    // changes. The mark is set after the flush because drawing may run ApplyState, which takes it;
    // the binding below would then go unnoticed.
    context_->FlushDrawing();
    context_->Disturb();
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (format_ == PixelFormat::Alpha8) {
        WriteAlpha(rect, argb, pitch);
    } else {
        glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                        GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, argb);
        // Other uploads here pass tightly packed rows and count on a row length of 0.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    if (HasAlpha(format_) && use_ == TextureUse::Image) {
        const bool whole = rect.left == 0 && rect.top == 0 && rect.right == width_ && rect.bottom == height_;
        // A whole write decides afresh. A partial one can keep the texture opaque or end that, but
        // never make it so: opaque pixels written into part of a transparent image leave the flag
        // false, since the rest is not known.
        opaque_ =
            (whole || opaque_) && AllOpaque(argb, pitch, rect.right - rect.left, rect.bottom - rect.top);
    }
    return glGetError() == GL_NO_ERROR;
}

bool GlTexture::Read(std::vector<std::uint32_t>& argb) const {
    GlContext::Scope scope(*context_);
    // Draws still gathered may be aimed at this texture and have to land before its pixels are
    // fetched.
    context_->FlushDrawing();
    context_->Disturb();
    argb.assign(static_cast<std::size_t>(width_) * height_, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    if (inWindow_) {
        ReadWindow(argb);
    } else {
        glBindTexture(GL_TEXTURE_2D, texture_);
        if (format_ == PixelFormat::Alpha8) {
            ReadAlphaAsWhite(argb);
        } else {
            glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, argb.data());
        }
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    // The swizzle that forces alpha to one acts on sampling, not on reading back, so it is filled
    // in here: 0x00112233 becomes 0xFF112233.
    if (!HasAlpha(format_)) {
        for (std::uint32_t& pixel : argb) {
            pixel |= 0xFF000000u;
        }
    }
    return glGetError() == GL_NO_ERROR;
}

void GlTexture::WriteAlpha(const PixelRect& rect, const std::uint32_t* argb, int pitch) {
    const std::vector<std::uint8_t> alpha = AlphaOf(rect, argb, pitch);
    // The bytes are packed without padding. With an alignment of 4, OpenGL would take rows of 5
    // bytes to lie 8 apart.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                    GL_RED, GL_UNSIGNED_BYTE, alpha.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void GlTexture::ReadAlphaAsWhite(std::vector<std::uint32_t>& argb) const {
    std::vector<std::uint8_t> alpha(argb.size());
    // The buffer has exactly one byte a texel. With an alignment of 4, OpenGL would pad the rows
    // and write past its end for widths not divisible by 4.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        // An alpha of 0x80 comes back as 0x80FFFFFF, the white that sampling gives.
        argb[i] = static_cast<std::uint32_t>(alpha[i]) << 24 | 0x00FFFFFFu;
    }
}

// The window's rows run from the bottom up: they are read in that order and turned round.
void GlTexture::ReadWindow(std::vector<std::uint32_t>& argb) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The back buffer holds the frame being drawn, before it is shown.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, argb.data());
    const auto width = static_cast<std::ptrdiff_t>(width_);
    // Rows are exchanged in pairs from the outside in. With a height of 3, rows 0 and 2 change
    // places and the middle one stays.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(argb.begin() + top * width, argb.begin() + (top + 1) * width,
                         argb.begin() + bottom * width);
    }
}

std::shared_ptr<GlShader> GlShader::Compile(std::shared_ptr<GlContext> context, ShaderStage stage,
                                            std::string_view source) {
    GlContext::Scope scope(*context);
    const GLuint shader =
        glCreateShader(stage == ShaderStage::Vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
    const GLchar* text = source.data();
    // A string_view need not end in a zero, so the length is given explicitly.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        std::string log(4096, '\0');
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        WriteLog("shader does not compile", log);
        glDeleteShader(shader);
        return nullptr;
    }
    unsigned plainReads = 0;
    for (int texture = 0; stage == ShaderStage::Pixel && texture < kTextureStages; ++texture) {
        // Sets one bit for each stage that qualifies: stages 0 and 2 give binary 101, or 5. A
        // vertex shader keeps 0. The namespace is spelled out because the member function of the
        // same name would hide the free one.
        plainReads |= platform::ReadsOnlyAtTexCoord(source, texture) ? 1u << texture : 0u;
    }
    return std::shared_ptr<GlShader>(new GlShader(std::move(context), stage, shader, plainReads));
}

std::uint64_t GlShader::NextSerial() {
    // Counting starts at 1, so no shader has serial 0, and the atomic keeps serials distinct when
    // shaders are compiled on several threads.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Deleting a shader changes no binding, so the context is not marked. A program it is attached to
// keeps the stage until that program goes too.
GlShader::~GlShader() {
    GlContext::Scope scope(*context_);
    glDeleteShader(shader_);
}

GLuint LinkProgram(GLuint vertexShader, GLuint pixelShader) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertexShader);
    glAttachShader(program, pixelShader);
    // Attribute places take effect only at linking, so they are set before it. They run in the
    // order of GlVertex's fields: position, colour, texture coordinates, slot.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_color");
    glBindAttribLocation(program, 2, "a_texcoord");
    glBindAttribLocation(program, 3, "a_slot");
    glBindFragDataLocation(program, 0, "o_color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        std::string log(4096, '\0');
        glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        WriteLog("drawing program does not link", log);
        glDeleteProgram(program);
        return 0;
    }
    // glUniform1i writes to the program in use. The values stay with the program, so the samplers
    // need setting only this once.
    glUseProgram(program);
    for (int unit = 0; unit < kTextureStages; ++unit) {
        const std::string name = "s" + std::to_string(unit);
        const GLint location = glGetUniformLocation(program, name.c_str());
        // A sampler that a shader does not use has location -1 and is skipped.
        if (location >= 0) {
            glUniform1i(location, unit);
        }
    }
    for (int slot = 0; slot < kBatchTextures; ++slot) {
        const std::string name = "t" + std::to_string(slot);
        const GLint location = glGetUniformLocation(program, name.c_str());
        if (location >= 0) {
            // Batch textures take the units after the stages', so t0 reads unit kBatchUnit and
            // binding one kind does not displace the other.
            glUniform1i(location, kBatchUnit + slot);
        }
    }
    // No program is left in use, so one has to be bound before the next draw.
    glUseProgram(0);
    return program;
}

}  // namespace platform
