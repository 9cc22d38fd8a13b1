/*
 * Sleeps once and checks that a millisecond clock and a finer counter both moved at least that
 * far, then checks the processor's time stamp counter and name.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include "platform/Processor.h"

TEST(PlatformClock, SleepingAdvancesBothClocksByTheirUnits) {
    const std::uint64_t frequency = platform::PreciseCounterFrequency();
    ASSERT_EQ(frequency, 10000000U);
    const std::uint32_t startMs = platform::ReadMillisecondClock();
    const std::uint64_t startTicks = platform::ReadPreciseCounter();
    platform::SleepMilliseconds(20);
    // Unsigned subtraction gives the right difference even if the 32-bit clock wraps during the
    // sleep.
    EXPECT_GE(platform::ReadMillisecondClock() - startMs, 20U);
    // 20 * 10000000 / 1000 is 200000 ticks. Only a lower bound is checked, because a sleep may run
    // long.
    EXPECT_GE(platform::ReadPreciseCounter() - startTicks, 20 * frequency / 1000);
}

TEST(PlatformProcessor, HasATimeStampCounterAndANameWithoutLeadingBlanks) {
    EXPECT_TRUE(platform::HasTimeStampCounter());
    const std::uint64_t first = platform::ReadTimeStampCounter();
    EXPECT_GT(platform::ReadTimeStampCounter(), first);
    const std::string name = platform::ProcessorName();
    // An empty name is accepted, and front() needs at least one character.
    if (!name.empty()) {
        EXPECT_NE(name.front(), ' ');
        EXPECT_EQ(name.find('\0'), std::string::npos);
    }
}
