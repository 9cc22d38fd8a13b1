/*
 * Checks the rule that decides whether an item, given as category and kind, is kept out of a
 * dungeon. The context carries what the rule looks at: the player's character, whether the route
 * is solo, and the dungeon's own list of barred items. The tests vary one of these at a time and
 * compare the answers with a table of cases.
 */
#include "world/ItemAvailability.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"

namespace {

struct Case {
    int category;
    int kind;
    bool unavailable;
};

void ExpectAll(const ItemAvailabilityContext& context, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        // The loop checks all cases on one line, so the message has to name the pair that failed.
        EXPECT_EQ(IsItemUnavailable(c.category, c.kind, context), c.unavailable)
            << "category " << c.category << " kind " << c.kind;
    }
}

TEST(ItemAvailability, SoloRoutesLeaveOutThePartnersItems) {
    ItemAvailabilityContext solo;
    solo.player.playerActorType = eActorType::Gelda;
    solo.player.solo = true;
    ExpectAll(solo, {
                        {eItemCategory::Orb, eOrbType::WideRange, true},
                        {eItemCategory::Orb, eOrbType::Restoration, false},
                        {eItemCategory::Orb, eOrbType::VoiceChange46, false},
                        {eItemCategory::Orb, eOrbType::LifeBoosterLow, true},
                        {eItemCategory::Amulet, eAmuletType::FrogTalisman, false},
                        {eItemCategory::Amulet, eAmuletType::Shimenawa, true},
                        {eItemCategory::Amulet, eAmuletType::PlusAccessory10, true},
                        {eItemCategory::Card, eCardType::WarCryOfBoarLord, true},
                        {eItemCategory::Card, eCardType::TorrentFall, false},
                    });
    // Only the flag changes on the same context, so the new answers come from the solo rule alone.
    solo.player.solo = false;
    ExpectAll(solo, {{eItemCategory::Orb, eOrbType::WideRange, false},
                     {eItemCategory::Amulet, eAmuletType::Shimenawa, false}});
}

TEST(ItemAvailability, CharacterCardsNeedTheirPlayerCharacter) {
    ItemAvailabilityContext vendra;
    vendra.player.playerActorType = eActorType::Vendra;
    // TorrentFall is barred here but was available to Gelda above, so the answer depends on the
    // character.
    ExpectAll(vendra, {
                          {eItemCategory::Card, eCardType::HarvestPorridge, false},
                          {eItemCategory::Card, eCardType::FallingPillars, false},
                          {eItemCategory::Card, eCardType::Fortune, true},
                          {eItemCategory::Card, eCardType::GroundRend, true},
                          {eItemCategory::Card, eCardType::TorrentFall, true},
                          {eItemCategory::Card, eCardType::BookOfLight, false},
                      });
}

TEST(ItemAvailability, TheDungeonsTableNamesKindsOrWholeCategories) {
    // A kind of -1 bars the whole category: WhiteTag is refused below though no row names it.
    const UnavailableItem table[] = {{eItemCategory::Drug, eDrugType::Sake}, {eItemCategory::Tag, -1}};
    ItemAvailabilityContext context;
    context.unavailableItems = table;
    // Fortune is barred for Vendra but not for this character, so the last case shows that the
    // list leaves other categories alone.
    context.player.playerActorType = eActorType::Floriel;
    ExpectAll(context, {
                           {eItemCategory::Drug, eDrugType::Sake, true},
                           {eItemCategory::Drug, eDrugType::Tea, false},
                           {eItemCategory::Tag, eTagType::WhiteTag, true},
                           {eItemCategory::Card, eCardType::Fortune, false},
                       });
}

}  // namespace
