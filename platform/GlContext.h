#pragma once
// The OpenGL context of a drawing device and the rule that lets every thread use it: a call takes
// the context's lock and makes the context current on its thread, and gives it up again when it
// returns, unless the thread has begun a scene, which keeps lock and context until its end. The
// textures of the device share the context, so they stay usable as long as one of them lives.

#include <SDL.h>

#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class GlContext {
public:
    // Takes over the context, current on no thread.
    GlContext(SDL_Window* window, SDL_GLContext context);
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    // Holds the context current on the calling thread for the scope's life.
    class Scope {
    public:
        explicit Scope(GlContext& context);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        GlContext& context_;
    };

    // Keeps the context on the calling thread until EndScene; false when this thread has a scene.
    bool BeginScene();
    // False when the calling thread has no scene.
    bool EndScene();

    // Runs the drawing held back by the device, before a texture changes or is read.
    void FlushDrawing() {
        if (flush_) {
            flush_();
        }
    }
    void SetFlush(std::function<void()> flush) { flush_ = std::move(flush); }

    // Marks OpenGL's state as changed behind the device's back (textures or framebuffers bound by
    // other calls), so that the next draw sets all of it again.
    void Disturb() { disturbed_ = true; }
    bool TakeDisturbed() {
        const bool disturbed = disturbed_;
        disturbed_ = false;
        return disturbed;
    }

    SDL_Window* Window() const { return window_; }
    // The lock of the calls that change the device's own state without drawing.
    std::recursive_mutex& Mutex() { return mutex_; }

private:
    void Enter();
    void Leave();

    SDL_Window* window_;
    SDL_GLContext context_;
    std::recursive_mutex mutex_;
    std::thread::id current_;  // the thread it is current on; none between calls
    int depth_ = 0;            // nested scopes of the current thread
    bool sceneOpen_ = false;
    bool disturbed_ = true;
    std::function<void()> flush_;
};

}  // namespace platform
