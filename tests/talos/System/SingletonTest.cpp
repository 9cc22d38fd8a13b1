#include "talos/System/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "talos/System/EngineState.h"

using Talos::System::singleton;

namespace {

struct Counted {
    static inline std::atomic<int> constructed{0};
    Counted() { ++constructed; }
};

struct EarlyType {};

// Requested during static construction, before any process manager exists.
EarlyType* const earlyInstance = singleton<EarlyType>::GetInstance();

}  // namespace

TEST(Singleton, StaticConstructionRequestIsTheLaterInstance) {
    EXPECT_EQ(singleton<EarlyType>::GetInstance(), earlyInstance);
}

TEST(Singleton, ContendedCreationMakesOneInstance) {
    // The count starts anew: a repeated run of the program once found the first run's instance.
    Counted::constructed = 0;
    Talos::System::SetEngineRunning(true);
    std::vector<std::thread> threads;
    std::atomic<Counted*> seen[8] = {};
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] { seen[i] = singleton<Counted>::GetInstance(); });
    }
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(Counted::constructed, 1);
    for (auto& s : seen) {
        EXPECT_EQ(s.load(), seen[0].load());
    }
    singleton<Counted>::Destroy();
    EXPECT_EQ(singleton<Counted>::PeekInstance(), nullptr);
    singleton<Counted>::Destroy();  // nothing left: no effect
    Talos::System::SetEngineRunning(false);
}
