#pragma once
// Tiny movies made by the movie builder for the player's tests, and clocks that pace the player's
// video thread: one that stands still until the test moves it, and one that runs slow.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

#include "media/MediaTestSupport.h"
#include "talos/Timer/SystemClock.h"
#include "tools/movies/Movie.h"

// A movie of `seconds` at 12 frames a second, without texts; `channels` 0 is silent.
inline movies::MovieRecipe TinyRecipe(int width, int height, double seconds, int channels) {
    movies::MovieRecipe recipe;
    recipe.name = "tiny";
    recipe.video.pictureWidth = width;
    recipe.video.pictureHeight = height;
    recipe.video.fpsNumerator = 12;
    recipe.video.quality = 48;
    recipe.seconds = seconds;
    recipe.audioChannels = channels;
    recipe.audioRate = 22050;
    return recipe;
}

inline Bytes TinyMovie(const movies::MovieRecipe& recipe) {
    return movies::BuildMovie(recipe, nullptr);
}

// A clock that the test moves: the video thread's sleeps wait until the test has moved the time
// past their end, or until the clock is released, after which it runs like ManualClock (sleeps
// advance it at once).
class GatedClock : public Talos::Timer::ITalosClock {
public:
    std::uint32_t GetTime() override {
        std::lock_guard lock(mutex_);
        return now_;
    }
    void Sleep(std::uint32_t ms) override {
        std::unique_lock lock(mutex_);
        const std::uint32_t until = now_ + ms;
        changed_.wait(lock, [&] { return released_ || static_cast<std::int32_t>(now_ - until) >= 0; });
        if (released_) {
            now_ = until;
        }
    }
    void SetTime(std::uint32_t ms) {
        {
            std::lock_guard lock(mutex_);
            now_ = ms;
        }
        changed_.notify_all();
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }

    // Releases the clock when it goes, so that a player declared after the clock can be closed.
    struct ReleaseAtEnd {
        GatedClock& clock;
        ~ReleaseAtEnd() { clock.Release(); }
    };

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::uint32_t now_ = 0;
    bool released_ = false;
};

// A clock on which every reading is `step` milliseconds after the last: a decoder that takes
// longer than a frame for every frame. Sleeps advance it too.
class SlowClock : public Talos::Timer::ITalosClock {
public:
    explicit SlowClock(std::uint32_t step) : step_(step) {}
    std::uint32_t GetTime() override { return now_ += step_; }
    void Sleep(std::uint32_t ms) override { now_ += ms; }

private:
    std::uint32_t step_;
    std::uint32_t now_ = 0;
};
