#include "talos/System/Delegator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct Damage {
    int amount = 0;
};

struct Target {
    int total = 0;
    long lastLong = 0;
    std::string lastText;

    void Apply(const Damage& damage) { total += damage.amount; }
    bool Move(long x, long y) {
        lastLong = x * 100 + y;
        return true;
    }
    void Nothing() { ++total; }
    void Four(int a, int b, int c, const std::string& d) {
        total = a + b + c;
        lastText = d;
    }
};

int freeCalls = 0;
void CountFree(int step, char extra) { freeCalls += step + extra; }

}  // namespace

TEST(Delegator, MethodCallsCarryCopiesOfTheirArguments) {
    Target target;
    Damage damage{7};
    std::unique_ptr<Delegator> call(RunnableMethod<Target, const Damage&>::Create(&target, &Target::Apply, damage));
    damage.amount = 1000;  // changing the original after creation changes nothing
    call->Run();
    call->Run();
    EXPECT_EQ(target.total, 14);
}

TEST(Delegator, EveryArgumentShapeRunsWithConversions) {
    Target target;
    // Stored as char and short, received as long; the bool result is dropped.
    std::unique_ptr<Delegator> two(RunnableMethod<Target, char, short>::Create(&target, &Target::Move, 3, 4));
    std::unique_ptr<Delegator> none(RunnableMethod<Target>::Create(&target, &Target::Nothing));
    std::unique_ptr<Delegator> four(
        RunnableMethod<Target, int, int, int, std::string>::Create(&target, &Target::Four, 1, 2, 3, "x"));
    two->Run();
    EXPECT_EQ(target.lastLong, 304);
    none->Run();
    EXPECT_EQ(target.total, 1);
    four->Run();
    EXPECT_EQ(target.total, 6);
    EXPECT_EQ(target.lastText, "x");

    freeCalls = 0;
    std::unique_ptr<Delegator> free(RunnableFunctoin<int, char>::Create(&CountFree, 5, 1));
    free->Run();
    EXPECT_EQ(freeCalls, 6);
}

TEST(Delegator, NullTargetsRunNothing) {
    std::unique_ptr<Delegator> method(RunnableMethod<Target>::Create(nullptr, &Target::Nothing));
    method->Run();
    std::unique_ptr<Delegator> function(RunnableFunctoin<int, char>::Create<void(int, char)>(nullptr, 1, 2));
    function->Run();
    SUCCEED();
}
