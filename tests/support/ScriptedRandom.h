#pragma once
// Random generators for the tests: one that counts the draws of the game's generator, and one that
// answers a script of raw draws (then zeros).

#include <cstdint>
#include <deque>

#include "talos/Random/RandomGenerator.h"

class CountingRandom : public Talos::Random::ITalosRandomGenerator {
public:
    explicit CountingRandom(std::uint32_t seed) { random_.Seed(seed); }
    void Seed(std::uint32_t seed) override { random_.Seed(seed); }
    std::uint32_t GetSeed() const override { return random_.GetSeed(); }
    std::uint32_t Next() override {
        ++draws;
        return random_.Next();
    }

    int draws = 0;

private:
    Talos::Random::TaSFMTRandomGenerator random_;
};

class ScriptedRandom : public Talos::Random::ITalosRandomGenerator {
public:
    ScriptedRandom(std::initializer_list<std::uint32_t> values = {}) : values_(values) {}
    // Appends draws to answer after the ones still queued.
    void Queue(std::initializer_list<std::uint32_t> values) { values_.insert(values_.end(), values); }
    void Seed(std::uint32_t) override {}
    std::uint32_t GetSeed() const override { return 0; }
    std::uint32_t Next() override {
        ++draws;
        if (values_.empty()) {
            return 0;
        }
        const std::uint32_t value = values_.front();
        values_.pop_front();
        return value;
    }

    int draws = 0;

private:
    std::deque<std::uint32_t> values_;
};
