/*
 * Opens an output device on a mixer and waits for a silent voice to report its end. The test
 * thread never pulls the mixer itself, so the report has to come from another thread.
 */
#include "platform/AudioOutput.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

// Under the tests' silent audio driver the device still pulls the mixer from its own thread.
TEST(AudioOutput, PullsTheMixerFromTheAudioThread) {
    auto mixer = platform::AudioMixer::Create(platform::kAudioOutputRate);
    auto output = platform::AudioOutput::Open(mixer);
    ASSERT_TRUE(output) << "the silent audio driver opens a device";
    std::mutex lock;
    std::condition_variable changed;
    bool ended = false;
    auto voice = mixer->CreateVoice(0, {1, 22050}, [&] {
        std::lock_guard<std::mutex> guard(lock);
        ended = true;
        changed.notify_all();
    });
    const std::vector<std::uint8_t> silence(2 * 441);
    voice->Submit(silence.data(), silence.size(), 0);
    voice->Start();
    // The wait checks the flag under the mutex, so an end reported before this point is not
    // missed.
    std::unique_lock<std::mutex> guard(lock);
    EXPECT_TRUE(changed.wait_for(guard, std::chrono::seconds(20), [&] { return ended; }));
    // Released before the voice goes, so that a callback still wanting the mutex cannot hold up
    // the teardown.
    guard.unlock();
    voice.reset();
    output.reset();
}
