#pragma once
// The commands' tests: the fakes installed as the command services, and helpers that run commands.

#include <gtest/gtest.h>

#include <memory>

#include "support/CommandFakes.h"

class CommandTest : public ::testing::Test {
protected:
    CommandServices FakeServices() {
        CommandServices services;
        services.actors = &actors;
        services.effects = &effects;
        return services;
    }
    void SetUp() override { installed = std::make_unique<ScopedCommandServices>(FakeServices()); }
    // Reinstalls the services after the test changed them.
    void Install(const CommandServices& services) {
        installed.reset();
        installed = std::make_unique<ScopedCommandServices>(services);
    }

    // Updates the command (with Start first) until it finishes; the number of updates it took, or
    // limit + 1 when it did not finish.
    static int UpdatesUntilFinished(ICommand& command, float dt, int limit = 1000) {
        command.Start();
        for (int updates = 1; updates <= limit; ++updates) {
            if (command.Update(dt)) {
                command.Finish();
                return updates;
            }
        }
        return limit + 1;
    }

    FakeActors actors;
    FakeEffects effects;
    StageObj actor{eGameObjType::Actor};
    StageObj item{eGameObjType::Item};
    StageObj effect{eGameObjType::Effect};
    std::unique_ptr<ScopedCommandServices> installed;
};
