/*
 * Checks the Delegator objects that bind a method or a free function to stored arguments and call
 * it later through Run. A test creates a call with RunnableMethod or RunnableFunctoin, holds it
 * through a Delegator pointer, runs it and looks at what the target recorded. A call owns copies
 * of its arguments but merely points at its target, so the target must live until the last Run.
 */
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
        // Puts both arguments into one number, so a swap would show: 3 and 4 give 304, while 4 and
        // 3 would give 403.
        lastLong = x * 100 + y;
        return true;
    }
    void Nothing() { ++total; }
    void Keep(std::shared_ptr<Damage> damage) { total += damage->amount; }
    void Three(int a, long b, char c) { total = a + b + c; }
    void Four(int a, int b, int c, const std::string& d) {
        total = a + b + c;
        lastText = d;
    }
};

int freeCalls = 0;
void CountFree(int step, char extra) {
    freeCalls += step + extra;
}
Target* PassOn(Target* target) {  // a bound function whose result is dropped
    ++freeCalls;
    return target;
}

struct Shape {
    virtual ~Shape() = default;
    // Records the negated amount, so a call that landed here instead of in the override would
    // leave -5 rather than 5.
    virtual void Hit(int amount) { last = -amount; }
    int last = 0;
};
struct Square final : Shape {
    void Hit(int amount) override { last = amount; }
};

}  // namespace

TEST(Delegator, MethodCallsCarryCopiesOfTheirArguments) {
    Target target;
    Damage damage{7};
    std::unique_ptr<Delegator> call(
        RunnableMethod<Target, const Damage&>::Create(&target, &Target::Apply, damage));
    damage.amount = 1000;  // changing the original after creation changes nothing
    call->Run();
    // A call can be run more than once. Each run adds the stored 7, which gives 14 and not a sum
    // with 1000 in it.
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
    std::unique_ptr<Delegator> three(
        RunnableMethod<Target, int, int, char>::Create(&target, &Target::Three, 10, 20, 3));
    three->Run();
    // Three assigns rather than adds, so the total is 10 + 20 + 3 = 33 whatever the earlier calls
    // left. The char takes part as the number 3.
    EXPECT_EQ(target.total, 33);

    // The counter is a global, so it is set back for the case that the test is repeated in one
    // process. CountFree then adds 5 + 1 and PassOn one more, making 7.
    freeCalls = 0;
    std::unique_ptr<Delegator> free(RunnableFunctoin<int, char>::Create(&CountFree, 5, 1));
    free->Run();
    EXPECT_EQ(freeCalls, 6);
    std::unique_ptr<Delegator> passOn(RunnableFunctoin<Target*>::Create(&PassOn, &target));
    passOn->Run();
    EXPECT_EQ(freeCalls, 7);
}

TEST(Delegator, AMemberOfTheBaseRunsTheObjectsOwnOverride) {
    Square square;
    // The member pointer names the base method while the object is a Square. Calling a virtual
    // method through such a pointer still picks the override.
    std::unique_ptr<Delegator> call(RunnableMethod<Square, short>::Create(&square, &Shape::Hit, 5));
    call->Run();
    EXPECT_EQ(square.last, 5);
}

TEST(Delegator, ACallNeverRunFreesItsCopiesAndLeavesItsTargetAlone) {
    auto shared = std::make_shared<Damage>(Damage{3});
    auto target = std::make_unique<Target>();
    // Deleting the call without Run has to destroy the stored shared_ptr, which takes the use
    // count back from 2 to 1.
    delete RunnableMethod<Target, std::shared_ptr<Damage>>::Create(target.get(), &Target::Keep, shared);
    EXPECT_EQ(shared.use_count(), 1);  // the stored copy went with the call
    EXPECT_EQ(target->total, 0);       // never run, and the target still belongs to its owner
}

TEST(Delegator, NullTargetsRunNothing) {
    std::unique_ptr<Delegator> method(RunnableMethod<Target>::Create(nullptr, &Target::Nothing));
    method->Run();
    // Regression: a null member on a live object was called, which is undefined behaviour.
    Target target;
    // The cast gives the null a member-pointer type that matches a method without arguments.
    std::unique_ptr<Delegator> noMember(
        RunnableMethod<Target>::Create(&target, static_cast<void (Target::*)()>(nullptr)));
    noMember->Run();
    EXPECT_EQ(target.total, 0);
    // The function type is written out because a bare nullptr has none to deduce.
    std::unique_ptr<Delegator> function(RunnableFunctoin<int, char>::Create<void(int, char)>(nullptr, 1, 2));
    function->Run();
}
