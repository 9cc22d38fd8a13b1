/*
 * Gives the object fakes their behaviour: they record calls in public fields or a shared log and
 * answer from values the test sets. FakeClasses makes TestObj objects and casts what it is handed
 * back to that type, so it must only be given those.
 */
#include "GameObjFakes.h"

#include <algorithm>
#include <utility>

namespace {
constexpr int kPlayer = 0;
constexpr int kFriend = 1;
constexpr int kEnemy = 3;
}  // namespace

TestObj::~TestObj() {
    if (destroyed != nullptr) {
        *destroyed = true;
    }
}

void TestObj::Draw(Talos::Graphics::TaRenderer*, const float[2]) {
    if (drawLog_ != nullptr) {
        drawLog_->push_back(GetId());
    }
}

ObjRect TestObj::GetBounds(const float position[2]) const {
    // The position is the middle of the bottom edge: {200, 300} gives 150, 200, 250, 300.
    return {position[0] - 50, position[1] - 100, position[0] + 50, position[1]};
}

bool TestObj::HandleMessage(DelayedMessage& message) {
    received.push_back(message.kind);
    if (runCalls && message.call) {
        // The call is moved out of the message, so it runs once and is destroyed at the end of
        // this block.
        std::unique_ptr<Delegator> call = std::move(message.call);
        call->Run();
    }
    return true;
}

IGameObj* FakeClasses::Construct(const GameObjCreation& creation) {
    if (nextObject != nullptr) {
        // The prepared object is handed over once and wins over the refusals below, so even kind
        // -2 returns it.
        return std::exchange(nextObject, nullptr);
    }
    if (creation.kind == -2 || (creation.objType == eGameObjType::Actor && creation.kind == -1)) {
        return nullptr;
    }
    GameObjCreation own = creation;
    // An actor without a positive sprite gets one from its kind, so kind 5 becomes sprite 105.
    if (creation.objType == eGameObjType::Actor && creation.sprite <= 0) {
        own.sprite = 100 + creation.kind;
    }
    return new TestObj(own, drawLog);
}

void FakeClasses::SetUp(IGameObj&, const GameObjCreation&) {
    ++setUps;
}

bool FakeClasses::StaysWithParty(const IGameObj& actor) const {
    const auto& object = static_cast<const TestObj&>(actor);
    return (object.creation_.category == kPlayer || object.creation_.category == kFriend) && !object.summoned;
}

bool FakeClasses::IsEnemy(const IGameObj& actor) const {
    return static_cast<const TestObj&>(actor).creation_.category == kEnemy;
}

void FakeClasses::ReleaseContent(IGameObj& item) {
    auto& object = static_cast<TestObj&>(item);
    if (object.creation_.content != nullptr) {
        releasedContents.push_back(object.creation_.content);
        // Clearing the pointer keeps a second release from being recorded again; the content
        // itself is not deleted here.
        object.creation_.content = nullptr;
    }
}

bool FakeTextures::Balanced() const {
    // A count below zero, from a release too many, fails as well, and no entries at all count as
    // balanced.
    return std::all_of(references.begin(), references.end(),
                       [](const auto& entry) { return entry.second == 0; });
}

ActorLook FakePainter::LookOf(const IGameObj& actor) const {
    const auto found = looks.find(actor.GetId());
    return found != looks.end() ? found->second : ActorLook{true, false, false, false};
}
