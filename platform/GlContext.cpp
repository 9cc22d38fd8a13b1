#include "platform/GlContext.h"

#include <epoxy/gl.h>

namespace platform {

GlContext::GlContext(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}

GlContext::~GlContext() {
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_DeleteContext(context_);
}

void GlContext::Enter() {
    mutex_.lock();
    if (current_ != std::this_thread::get_id()) {
        SDL_GL_MakeCurrent(window_, context_);
        current_ = std::this_thread::get_id();
    }
    ++depth_;
}

void GlContext::Leave() {
    if (--depth_ == 0 && !sceneOpen_) {
        // Hands the calls gathered so far to the driver's thread first: giving the context up
        // would otherwise run them here.
        glFlush();
        SDL_GL_MakeCurrent(window_, nullptr);
        current_ = std::thread::id();
    }
    mutex_.unlock();
}

GlContext::Scope::Scope(GlContext& context) : context_(context) {
    context_.Enter();
}

GlContext::Scope::~Scope() {
    context_.Leave();
}

bool GlContext::BeginScene() {
    Enter();
    if (sceneOpen_) {
        Leave();
        return false;
    }
    sceneOpen_ = true;  // Enter's lock and depth stay until EndScene
    return true;
}

bool GlContext::EndScene() {
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock() || !sceneOpen_ || current_ != std::this_thread::get_id()) {
        return false;
    }
    FlushDrawing();
    sceneOpen_ = false;
    Leave();  // the one of BeginScene
    return true;
}

}  // namespace platform
