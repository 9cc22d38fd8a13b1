// A partner set up at a level starts at that level's experience, so that what it gains next counts
// up from the level it was given.
#include <gtest/gtest.h>

#include "actor/ExperienceTable.h"
#include "dungeon/adapters/PopulationActors.h"
#include "script/enums/ActorEnums.h"
#include "support/ActorFixtures.h"

namespace {

// Sets up a partner's level through ActorPopulationServices and checks it against the experience
// table, then adds experience through the partner's controller to see which level results.
class PartnerLevel : public ActorTest {
protected:
    ActorPopulationServices services;
};

TEST_F(PartnerLevel, ThePartnerKeepsItsSetUpLevelWhenItGainsExperience) {
    struct Case {
        int floorNumber;
        bool stronghold;
        bool joining;
        int level;
    };
    // Off a stronghold the floor number becomes the level, whether the partner is joining or not;
    // the stronghold case on floor 30 gives level 1.
    for (const Case& c : {Case{25, false, false, 25}, Case{60, false, true, 60}, Case{99, false, false, 99},
                          Case{30, true, false, 1}}) {
        SCOPED_TRACE(c.floorNumber);
        std::unique_ptr<CActor> partner = Make(0, eActorCategory::Friend, 1);
        // A leftover value that the set-up has to overwrite.
        partner->GetStatus().experience = 77;
        services.SetUpPartnerLevel(*partner, c.floorNumber, c.stronghold, c.joining);
        const ActorStatus& status = partner->GetStatus();
        EXPECT_EQ(status.level, c.level);
        // The table starts at level 1, so level 25 reads entry 24.
        EXPECT_EQ(status.experience, kLevelExperience[static_cast<std::size_t>(c.level - 1)]);
        EXPECT_EQ(partner->GetController()->AddExperience(1), c.level);
    }
}

TEST_F(PartnerLevel, ThePartnerRisesOnceItGainsTheNextLevelsExperience) {
    std::unique_ptr<CActor> partner = Make(0, eActorCategory::Friend, 1);
    services.SetUpPartnerLevel(*partner, 25, false, true);
    // Entry 25 is where level 26 starts, so the difference is exactly what level 25 lacks.
    EXPECT_EQ(partner->GetController()->AddExperience(
                  static_cast<int>(kLevelExperience[25] - kLevelExperience[24])),
              26);
}

}  // namespace
