#pragma once
// A play test that keeps its driver in the fixture: when the test fails, the screen it stopped on is
// saved as "failed.png" in the test's pictures folder before the game shuts down.

#include <filesystem>
#include <memory>
#include <utility>

#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"

class KeptDriverPlay : public BuiltGamePlay {
protected:
    explicit KeptDriverPlay(const std::filesystem::path& pictures)
        : pictures_(std::filesystem::absolute(pictures)) {}

    void TearDown() override {
        if (HasFailure() && driver_ != nullptr) {
            driver_->SaveScreenshot(pictures_ / "failed.png");
        }
        driver_.reset();
        BuiltGamePlay::TearDown();
    }

    const std::filesystem::path pictures_;
    std::unique_ptr<PlayDriver> driver_;
};
