#pragma once
// A fixture for tests that start engine threads: each test gets a thread manager of its own
// (created on first use, with the test's thread as the main thread), ended and destroyed after
// the test, so that one test's stopped manager does not carry over to the next.

#include <gtest/gtest.h>

#include "talos/System/Singleton.h"
#include "talos/Thread/ThreadManager.h"

class FreshThreadManager : public ::testing::Test {
protected:
    void TearDown() override {
        Talos::Thread::TaThreadManager::endMainThread();
        Talos::System::singleton<Talos::Thread::TaThreadManager>::Destroy();
    }
};
