/*
 * Checks the SFMT generator's word sequence and the range helpers that ITalosRandomGenerator
 * builds on Next. The sequence tests seed a TaSFMTRandomGenerator and compare its words with
 * reference output, with a second run from the same seed, or with a bulk Fill. The range tests use
 * a scripted generator instead, so the result for a given draw can be stated exactly. The SFMT
 * instances share one state, so constructing or seeding one disturbs the others, and the tests use
 * them one after another.
 */
#include "talos/Random/RandomGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <deque>
#include <vector>

#include "talos/Random/SfmtState.h"

using Talos::Random::ITalosRandomGenerator;
using Talos::Random::TaSFMTRandomGenerator;

namespace {

// Serves given draws, to pin the range rules to exact values.
class ScriptedGenerator : public ITalosRandomGenerator {
public:
    // The script must hold at least as many draws as the code under test takes, since calling
    // front on an empty deque is undefined. A generator made with no draws is therefore for cases
    // that must not draw.
    explicit ScriptedGenerator(std::deque<std::uint32_t> draws) : draws_(std::move(draws)) {}
    void Seed(std::uint32_t) override {}
    std::uint32_t GetSeed() const override { return 0; }
    std::uint32_t Next() override {
        ++drawn;
        std::uint32_t value = draws_.front();
        draws_.pop_front();
        return value;
    }
    // Counts the calls of Next, so a test can show that a range of one value uses up no draw.
    int drawn = 0;

private:
    std::deque<std::uint32_t> draws_;
};

}  // namespace

TEST(SfmtGenerator, MatchesTheReferenceSequence) {
    // The SFMT19937 reference output for the 32-bit seed 1234.
    TaSFMTRandomGenerator generator;
    generator.Seed(1234);
    const std::uint32_t expected[] = {3440181298U, 1564997079U, 1510669302U, 2930277156U, 1452439940U,
                                      3796268453U, 423124208U,  2143818589U, 3827219408U, 2987036003U};
    for (std::uint32_t value : expected) {
        EXPECT_EQ(generator.Next(), value);
    }
}

TEST(SfmtGenerator, BlockRegenerationContinuesTheSequence) {
    TaSFMTRandomGenerator generator;
    generator.Seed(4321);
    // SFMT19937 makes its words in blocks of 624, so 1300 words run past the block borders at 624
    // and 1248.
    std::uint32_t first[1300];
    for (auto& value : first) value = generator.Next();
    generator.Seed(4321);
    for (std::uint32_t value : first) ASSERT_EQ(generator.Next(), value);
}

TEST(SfmtGenerator, VectorAndPlainRefillsGiveTheSameWords) {
    namespace Sfmt = Talos::Random::Sfmt;
    for (const std::uint32_t seed : {0U, 1U, 1234U, 4321U, 0x80000000U, 0xFFFFFFFFU}) {
        Sfmt::State vector;
        Sfmt::State plain;
        Sfmt::SeedState(vector, seed);
        Sfmt::SeedState(plain, seed);
        // Several refills, so the blocks carried over from one refill into the next are covered.
        for (int refill = 0; refill < 4; ++refill) {
            // Both states start from the same seed and are refilled in step, so the first
            // difference is reported with the refill that caused it.
            Sfmt::Refill(vector);
            Sfmt::RefillPlain(plain);
            ASSERT_TRUE(std::equal(std::begin(vector.words), std::end(vector.words), std::begin(plain.words)))
                << "seed " << seed << ", refill " << refill;
        }
    }
}

TEST(SfmtGenerator, FillDrawsWhatNextDraws) {
    TaSFMTRandomGenerator generator;
    // Start off a block boundary so the fill crosses two refills from the middle of a block.
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{1500}}) {
        generator.Seed(77);
        generator.Next();
        std::vector<std::uint32_t> filled(count);
        generator.Fill(filled);
        // The word after the fill shows that Fill left the position where the same number of Next
        // calls would. With a count of 0 it is simply the second word of the sequence.
        const std::uint32_t afterFill = generator.Next();
        // GetSeed returns the seed plus the words drawn: one before the fill, the count itself and
        // one after it.
        EXPECT_EQ(generator.GetSeed(), 77U + 2U + count);

        generator.Seed(77);
        generator.Next();
        for (const std::uint32_t word : filled) {
            ASSERT_EQ(generator.Next(), word) << count;
        }
        EXPECT_EQ(generator.Next(), afterFill) << count;
    }
}

TEST(SfmtGenerator, InstancesShareOneStateAndCountDraws) {
    TaSFMTRandomGenerator a;
    a.Seed(100);
    a.Next();
    a.Next();
    a.Next();
    EXPECT_EQ(a.GetSeed(), 103U);

    TaSFMTRandomGenerator b;  // re-seeds the shared state with 0
    const std::uint32_t fromB = b.Next();
    // Constructing this instance seeds the shared state with 0 again, so its first word has to
    // equal the first one b drew.
    TaSFMTRandomGenerator reference;
    EXPECT_EQ(reference.Next(), fromB);
}

TEST(RandomRanges, NextIntFollowsTheRangeRules) {
    struct Case {
        std::int32_t a, b;
        std::uint32_t draw;
        std::int32_t expected;
    };
    // The bounds may come in either order and both can be returned. For 9 and 2 the span is 8
    // values, so draw 7 gives 2 + 7 = 9 and draw 8 wraps round to 2. For -3 and 3 the span is 7,
    // so draw 10 leaves 3 and gives 0. The full int range has 2^32 values, a span that does not
    // fit in 32 bits.
    const Case cases[] = {
        {9, 2, 0, 2},   {9, 2, 7, 9},          {9, 2, 8, 2},   {0, 1, 6, 0},
        {0, 1, 7, 1},   {-3, 3, 10, 0},        {INT_MIN, INT_MAX, 0, INT_MIN},
        {INT_MIN, INT_MAX, 0xFFFFFFFFU, INT_MAX},
    };
    for (const Case& c : cases) {
        ScriptedGenerator generator({c.draw});
        EXPECT_EQ(generator.NextInt(c.a, c.b), c.expected) << c.a << ".." << c.b << " draw " << c.draw;
    }
    ScriptedGenerator none({});
    EXPECT_EQ(none.NextInt(5, 5), 5);
    EXPECT_EQ(none.drawn, 0);
}

TEST(RandomRanges, NextFloatAndNextBool) {
    ScriptedGenerator none({});
    EXPECT_EQ(none.NextFloat(1.0f, 1.0f), 1.0f);
    EXPECT_EQ(none.drawn, 0);

    ScriptedGenerator draws({0, 0x80000000U, 0xFFFFFFFFU});
    EXPECT_EQ(draws.NextFloat(3.0f, 1.0f), 1.0f);
    // The draw 0x80000000 is half of 2^32, so it lands midway: 1 + 2 * 0.5 = 2.
    EXPECT_EQ(draws.NextFloat(3.0f, 1.0f), 2.0f);
    EXPECT_EQ(draws.NextFloat(1.0f, 3.0f), 3.0f);  // rounding to float can reach the upper bound

    // These two neighbouring draws must give different answers.
    ScriptedGenerator coins({2147483646U, 2147483647U});
    EXPECT_FALSE(coins.NextBool());
    EXPECT_TRUE(coins.NextBool());
}
