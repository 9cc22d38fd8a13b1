/*
 * Runs a function on a pthread with a chosen stack size: Start stores the body before it creates
 * the thread, which reads it through a raw pointer, and the destructor joins, so that the object
 * outlives the body.
 */
#include "platform/SystemThread.h"

#include <limits.h>
#include <pthread.h>

#include <algorithm>

namespace platform {

struct SystemThread::Native {
    pthread_t thread{};
    // Tells the destructor whether there is a thread to join; it stays false when Start fails.
    bool created = false;
};

SystemThread::SystemThread() : native_(std::make_unique<Native>()) {}

SystemThread::~SystemThread() {
    if (native_->created) {
        pthread_join(native_->thread, nullptr);
    }
}

void* SystemThread::Entry(void* self) {
    auto* thread = static_cast<SystemThread*>(self);
    thread->body_();
    // Pairs with the acquire in HasEnded: whoever sees true also sees what the body wrote.
    thread->ended_.store(true, std::memory_order_release);
    return nullptr;
}

std::unique_ptr<SystemThread> SystemThread::Start(std::size_t stackBytes, std::function<void()> body) {
    std::unique_ptr<SystemThread> thread(new SystemThread());
    thread->body_ = std::move(body);
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) {
        return nullptr;
    }
    const std::size_t stack = std::max<std::size_t>(stackBytes, PTHREAD_STACK_MIN);
    thread->native_->created =
        pthread_attr_setstacksize(&attributes, stack) == 0 &&
        pthread_create(&thread->native_->thread, &attributes, &SystemThread::Entry, thread.get()) == 0;
    pthread_attr_destroy(&attributes);
    return thread->native_->created ? std::move(thread) : nullptr;
}

}  // namespace platform
