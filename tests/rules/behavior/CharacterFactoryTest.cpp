/*
 * Checks which behaviour class the factory makes for an actor type and what state such an object
 * starts with. MakeFor writes the type into a new actor's status and passes that actor to
 * CreateActorBehavior; the tests then compare the dynamic type or cast to the expected class. The
 * actors stay in `owners` until the fixture ends, so they outlive the behaviours made for them.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "BehaviorFloor.h"
#include "rules/character/Characters.h"
#include "rules/character/Floriel.h"
#include "rules/character/Guard.h"
#include "rules/character/Ismorra.h"
#include "rules/character/SetupCharacters.h"
#include "rules/character/Tirsane.h"
#include "script/enums/ActorEnums.h"

namespace {

class CharacterFactoryTest : public BehaviorFloor {
protected:
    std::unique_ptr<IActorBehavior> MakeFor(int type) {
        auto actor = Make(0, eActorCategory::Enemy);
        actor->GetStatus().type = static_cast<std::uint8_t>(type);
        owners.push_back(std::move(actor));
        return CreateActorBehavior(*owners.back());
    }

    std::vector<std::unique_ptr<CActor>> owners;
};

TEST_F(CharacterFactoryTest, SharedClassesAndTheFallbackForUnknownTypes) {
    // The reference stays valid after the temporary behaviour is gone, since type_info objects
    // live as long as the program.
    const std::type_info& moonhop = typeid(*MakeFor(eActorType::Moonhop1));
    EXPECT_EQ(moonhop, typeid(Moonhop));
    EXPECT_EQ(typeid(*MakeFor(eActorType::Moonhop3)), moonhop);
    EXPECT_EQ(typeid(*MakeFor(eActorType::MobKappa2)), typeid(MobKappa));
    EXPECT_EQ(typeid(*MakeFor(eActorType::Bressel)), typeid(Bressel));
    EXPECT_EQ(typeid(*MakeFor(eActorType::NPCOmbeline)), typeid(NPCOmbeline));
    // No class is registered for 93, so the fallback answers: a Floriel with no aura worn.
    std::unique_ptr<IActorBehavior> unknown = MakeFor(93);
    auto* floriel = dynamic_cast<Floriel*>(unknown.get());
    ASSERT_NE(floriel, nullptr);
    EXPECT_FALSE(floriel->GetAuras().IsWorn());
}

TEST_F(CharacterFactoryTest, ClassesStartWithTheirOwnFieldsAndTheBasicStrike) {
    auto* ismorra = dynamic_cast<Ismorra*>(MakeFor(eActorType::Ismorra).release());
    ASSERT_NE(ismorra, nullptr);
    // Takes over the object released above, now through its IActorImpl side.
    std::unique_ptr<IActorImpl> owned(ismorra);
    EXPECT_EQ(ismorra->GetPartnerId(), -1);
    EXPECT_EQ(ismorra->GetFusionLevel(), 0);
    EXPECT_NE(dynamic_cast<Calendry*>(MakeFor(eActorType::Calendry).get()), nullptr);
    EXPECT_NE(dynamic_cast<Guard*>(MakeFor(eActorType::Halvard).get()), nullptr);
    EXPECT_NE(dynamic_cast<Tirsane*>(MakeFor(eActorType::Doll).get()), nullptr);

    std::unique_ptr<IActorBehavior> made = MakeFor(eActorType::Duskmote);
    auto* impl = dynamic_cast<IActorImpl*>(made.get());
    ASSERT_NE(impl, nullptr);
    EXPECT_TRUE(impl->GetMethods().empty());  // the actor sets them up after making it
    // Only this call adds the basic strike, the single method of kind 0.
    impl->SetupAttackMethods();
    ASSERT_EQ(impl->GetMethods().size(), 1u);
    EXPECT_EQ(impl->GetMethods()[0]->GetKind(), 0);
}

}  // namespace
