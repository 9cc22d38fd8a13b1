/*
 * Gives the item system its numbers: one enumeration for the category, one for the kinds within a
 * category, and four flag sets. Each list is a macro that applies whatever X it is handed to
 * (name, number) pairs, and FESTA_LUA_ENUM receives that macro by name together with a numbering
 * style and a count. Kind numbers start again at 0 in each category, so an item is identified only
 * by category and kind together: Umbrella is 17 among weapons but 2 among shields. Sequence lists
 * run without gaps from 0 to count - 1, while Flags lists hold single bits that can be combined.
 */
#pragma once
// Enumerations of the items: categories, the kinds of each category and the item flag sets.
// Each list below is the one declaration of its enumeration: it makes the C++ enumerators and the
// Lua table the scripts read (see script/LuaEnum.h).

#include "script/LuaEnum.h"

// clang-format off

// Item categories.
#define FESTA_ITEM_CATEGORY_MEMBERS(X) \
    X(Weapon, 0) \
    X(Shield, 1) \
    X(Amulet, 2) \
    X(Food, 3) \
    X(Drug, 4) \
    X(Card, 5) \
    X(Tag, 6) \
    X(Sukima, 7) \
    X(Orb, 8) \
    X(Other, 9) \
    X(Trap, 10) \
    X(Power, 11) \
    X(Newspaper, 12) \
    X(Stair, 13)
// The number here decides which kind list applies: category 3 with kind 8 is the food EchigoShort,
// category 5 with kind 2 the card of the same name. Zero is a real category, Weapon, so a zeroed
// field does not mean "no item". Orb, 8, has no kind list in this header.
FESTA_LUA_ENUM(eItemCategory, Sequence, MaxItem, 14, FESTA_ITEM_CATEGORY_MEMBERS);

// Kinds of the item category Weapon.
#define FESTA_WEAPON_TYPE_MEMBERS(X) \
    X(SpiritOrb, 0) \
    X(MagicBroom, 1) \
    X(SwordOfPatroller, 2) \
    X(Gourd, 3) \
    X(RituallyRod, 4) \
    X(EnchantedSword, 5) \
    X(EarSlasher, 6) \
    X(RodOfConfession, 7) \
    X(PlasmaBlade, 8) \
    X(MiracleRod, 9) \
    X(TenguBattleFan, 10) \
    X(FanOfCherryBlossom, 11) \
    X(SpectreSweeper, 12) \
    X(DeathScythe, 13) \
    X(ControlRod, 14) \
    X(Log, 15) \
    X(SilverKnife, 16) \
    X(Umbrella, 17) \
    X(Drill, 18) \
    X(TyphaLatifolia, 19) \
    X(Ladle, 20) \
    X(AssaultDoll, 21) \
    X(TovelynTheSlowmo, 22) \
    X(HulaHoop, 23) \
    X(EmberBrand, 24) \
    X(HugeBrushPen, 25) \
    X(Shovel, 26) \
    X(DowsingRod, 27) \
    X(SevenStarSword, 28) \
    X(SpikeRod, 29) \
    X(ThorvildsHand, 30) \
    X(Trident, 31) \
    X(MagicalStick, 32) \
    X(MiracleStick, 33) \
    X(GalewickBlade, 34) \
    X(BusteredVessaSword, 35) \
    X(Seapig, 36) \
    X(TreasureGun, 37) \
    X(GorvaldKnuckle, 38) \
    X(MorvannesChisel, 39) \
    X(Metalbat, 40) \
    X(ClawOfMewla, 41) \
    X(SkyPiercerSpear, 42) \
    X(SparkleWand, 43) \
    X(FrozenFrog, 44)
// The count is one past the last number: FrozenFrog is 44, so 45. A new kind at the end takes 45
// and raises the count to 46, and the line before it needs a trailing backslash, or the macro ends
// there. Inserting in the middle would renumber the kinds after it.
FESTA_LUA_ENUM(eWeaponType, Sequence, MaxWeapon, 45, FESTA_WEAPON_TYPE_MEMBERS);

// Kinds of the item category Shield.
#define FESTA_SHIELD_TYPE_MEMBERS(X) \
    X(MewlaShield, 0) \
    X(SukimaShield, 1) \
    X(Umbrella, 2) \
    X(Ossianehat, 3) \
    X(RibbonOfJinx, 4) \
    X(HatOfHarvest, 5) \
    X(HatOfWitch, 6) \
    X(HatOfSage, 7) \
    X(KeyStone, 8) \
    X(TomeOfShades, 9) \
    X(HatOfLegendaryFish, 10) \
    X(DragonPlate, 11) \
    X(StrawHat, 12) \
    X(ZephraTheSlowmo, 13) \
    X(Photograph, 14) \
    X(BarrierDoll, 15) \
    X(Hottie, 16) \
    X(Anchor, 17) \
    X(Backpack, 18) \
    X(OrbOfRaven, 19) \
    X(ThirdEye, 20) \
    X(CoinBank, 21) \
    X(HatOfCrimholdDevil, 22) \
    X(HatOfSpring, 23) \
    X(CamelliaJaponica, 24) \
    X(FacePanel, 25) \
    X(CorlissCap, 26) \
    X(UlvanasBucket, 27) \
    X(LothraCandy, 28) \
    X(SeaCucumber, 29) \
    X(GalewickShield, 30) \
    X(GorvaldHead, 31) \
    X(CalendrysParasol, 32) \
    X(PennetsBell, 33) \
    X(HermitPeach, 34) \
    X(Cushion, 35) \
    X(StillCoil, 36) \
    X(ShimmerWard, 37)
// Valid kinds are 0 to 37. The range is shorter than that of the weapons, so a weapon kind such as
// 40 has no meaning here, and a smaller one silently names another item: 24 is EmberBrand there
// and CamelliaJaponica here.
FESTA_LUA_ENUM(eShieldType, Sequence, MaxShield, 38, FESTA_SHIELD_TYPE_MEMBERS);

// Kinds of the item category Amulet.
#define FESTA_AMULET_TYPE_MEMBERS(X) \
    X(WindlowAmulet2, 0) \
    X(WindlowAmulet3, 1) \
    X(WindlowAmulet4, 2) \
    X(WindlowAmulet5, 3) \
    X(TenguRader, 4) \
    X(AntibodyTalisman, 5) \
    X(CalmingTalisman, 6) \
    X(InsomniaTalisman, 7) \
    X(ChaliseOfOgre, 8) \
    X(MagicFurnace, 9) \
    X(Scapegoat, 10) \
    X(FortuneCarrot, 11) \
    X(WatchOfSmallEater, 12) \
    X(DreamFeastOfEdacity, 13) \
    X(MiracleHairAccessory, 14) \
    X(AshOfPhoenix, 15) \
    X(OgreLightTrap, 16) \
    X(ApotropaicTalisman, 17) \
    X(DangerousTalisman, 18) \
    X(Judgemender, 19) \
    X(MemoryEater, 20) \
    X(MiseryDorselDoll, 21) \
    X(ChaneOfMisfire, 22) \
    X(VirusOfVenomousSpider, 23) \
    X(DreamFeastOfBigEater, 24) \
    X(SpiderWeb, 25) \
    X(WatchOfShortening, 26) \
    X(CellularPhone, 27) \
    X(BeautifulTalisman, 28) \
    X(CalamityTalisman, 29) \
    X(TravelTalisman, 30) \
    X(HealthTalisman, 31) \
    X(LoveTalisman, 32) \
    X(MouseRadar, 33) \
    X(TemguRadar, 34) \
    X(RabbitRadar, 35) \
    X(SafetyTalisman, 36) \
    X(FrogTalisman, 37) \
    X(Shimenawa, 38) \
    X(ClearMirror, 39) \
    X(BeadAndReel, 40) \
    X(Caricature, 41) \
    X(LakeStoneAndWood, 42) \
    X(CaricatureOfFrog, 43) \
    X(FlowerHairStick, 44) \
    X(Hamaya, 45) \
    X(PaperFortune, 46) \
    X(WizardlyMushroom, 47) \
    X(GiantMushroom, 48) \
    X(MagicMushroom, 49) \
    X(ChampionBelt, 50) \
    X(Tiara, 51) \
    X(CalicoCatEarring, 52) \
    X(BeadsOfKingfisher, 53) \
    X(Fibula, 54) \
    X(Rosary, 55) \
    X(CommaShapedBead, 56) \
    X(Hairpin, 57) \
    X(Corsage, 58) \
    X(Broach, 59) \
    X(Scarf, 60) \
    X(Beads, 61) \
    X(BowTie, 62) \
    X(Glasses, 63) \
    X(Sunglasses, 64) \
    X(Choker, 65) \
    X(Bracelet, 66) \
    X(Ring, 67) \
    X(PlusAccessory01, 68) \
    X(PlusAccessory02, 69) \
    X(PlusAccessory03, 70) \
    X(PlusAccessory04, 71) \
    X(PlusAccessory05, 72) \
    X(PlusAccessory06, 73) \
    X(PlusAccessory07, 74) \
    X(PlusAccessory08, 75) \
    X(PlusAccessory09, 76) \
    X(PlusAccessory10, 77)
// Digits in the names are not the numbers. WindlowAmulet2 to WindlowAmulet5 are 0 to 3, the digit
// minus 2, and PlusAccessory01 to PlusAccessory10 are 68 to 77, the digits plus 67. TenguRader, 4,
// and TemguRadar, 34, are two separate kinds, so the exact spelling matters when one is picked by
// name.
FESTA_LUA_ENUM(eAmuletType, Sequence, MaxAmulet, 78, FESTA_AMULET_TYPE_MEMBERS);

// Kinds of the item category Food.
#define FESTA_FOOD_TYPE_MEMBERS(X) \
    X(SpecialWaffle, 0) \
    X(BigWaffle, 1) \
    X(Waffle, 2) \
    X(FruitWaffle, 3) \
    X(BakedWaffle, 4) \
    X(MockWaffle, 5) \
    X(JunkWaffle, 6) \
    X(BurntWaffle, 7) \
    X(EchigoShort, 8) \
    X(Eclair, 9) \
    X(CreamPuff, 10) \
    X(RockCherry, 11) \
    X(MiracleWaffle, 12) \
    X(BakedBambooShoot, 13) \
    X(WonderCandy, 14) \
    X(LargeWonderCandy, 15) \
    X(HarvestMoonParfait, 16) \
    X(SmallWaffle, 17) \
    X(HardWaffle, 18) \
    X(MellowWaffle, 19) \
    X(PotatoWaffle, 20) \
    X(StarWaffle, 21) \
    X(DetoxWaffle, 22) \
    X(NutritiousWaffle, 23) \
    X(FieryWaffle, 24) \
    X(RainbowWaffle, 25)
// Food, Drug and Trap each count 26 kinds. A range check against the wrong one of these limits
// therefore gives the right answer until one list grows, so test a kind against the limit of its
// own category.
FESTA_LUA_ENUM(eFoodType, Sequence, MaxFood, 26, FESTA_FOOD_TYPE_MEMBERS);

// Kinds of the item category Drug.
#define FESTA_DRUG_TYPE_MEMBERS(X) \
    X(GreenTea, 0) \
    X(Gyokuro, 1) \
    X(Dokudami, 2) \
    X(Antidote, 3) \
    X(MuscleDrink, 4) \
    X(NaturalWater, 5) \
    X(LSD, 6) \
    X(StrongDrink, 7) \
    X(MightyDrink, 8) \
    X(EyeDrops, 9) \
    X(SpeedUpDrink, 10) \
    X(BerserkDrink, 11) \
    X(PoisonDrink, 12) \
    X(EnervationDrink, 13) \
    X(ConfusionDrink, 14) \
    X(SleepingDrink, 15) \
    X(SlowmoDrink, 16) \
    X(DetonatingPowder, 17) \
    X(Konowata, 18) \
    X(Sake, 19) \
    X(Tea, 20) \
    X(RedPotion, 21) \
    X(WaftagePotion, 22) \
    X(ElixirOfZanderhof, 23) \
    X(DangerousDrug, 24) \
    X(WindlowRocket, 25)
// Numbers follow list order, not groups of similar drinks: SpeedUpDrink is 10 and SlowmoDrink 16.
// Code that needs a group has to name its members instead of testing a range.
FESTA_LUA_ENUM(eDrugType, Sequence, MaxDrug, 26, FESTA_DRUG_TYPE_MEMBERS);

// Kinds of the item category Card.
#define FESTA_CARD_TYPE_MEMBERS(X) \
    X(BookOfLight, 0) \
    X(WallOfGlass, 1) \
    X(EchigoShort, 2) \
    X(RiverPurge, 3) \
    X(JeSouhaite, 4) \
    X(Seeker, 5) \
    X(BuildUp, 6) \
    X(Metalization, 7) \
    X(TimeAccelerant, 8) \
    X(ParessoParticle, 9) \
    X(PlanetJeq, 10) \
    X(MemoryFlash, 11) \
    X(SardineHead, 12) \
    X(DwellingDread, 13) \
    X(TrapField, 14) \
    X(PylorusExpander, 15) \
    X(FlorielsDownfall, 16) \
    X(LastGamble, 17) \
    X(Undertow, 18) \
    X(Erasure, 19) \
    X(VoidZone, 20) \
    X(DimensionConnect, 21) \
    X(PedrinTheVendor, 22) \
    X(WarCryOfBoarLord, 23) \
    X(Fortune, 24) \
    X(NoonComet, 25) \
    X(GroundRend, 26) \
    X(HarvestPorridge, 27) \
    X(FallingPillars, 28) \
    X(EndlessSlumber, 29) \
    X(EarthSerpent, 30) \
    X(TorrentFall, 31)
// Kinds run from 0 to 31. EchigoShort is 2 here and 8 among the foods, so the name has to be
// qualified by its enumeration.
FESTA_LUA_ENUM(eCardType, Sequence, MaxCard, 32, FESTA_CARD_TYPE_MEMBERS);

// Kinds of the item category Tag.
#define FESTA_TAG_TYPE_MEMBERS(X) \
    X(AccelerateTag, 0) \
    X(DecelerateTag, 1) \
    X(FreezeTag, 2) \
    X(LevelUpTag, 3) \
    X(LevelDownTag, 4) \
    X(ReplaceTag, 5) \
    X(SilenceTag, 6) \
    X(BlowOutTag, 7) \
    X(MimicTag, 8) \
    X(ThunderBoltTag, 9) \
    X(MetamorphoseTag, 10) \
    X(CounterGrudgeTag, 11) \
    X(CounterCurse, 12) \
    X(UniversalRemedyTag, 13) \
    X(MagicalTag, 14) \
    X(BurnOutTag, 15) \
    X(SanctuaryTag, 16) \
    X(InvokeTag, 17) \
    X(ItemDropTag, 18) \
    X(ReviveTag, 19) \
    X(WhiteTag, 20) \
    X(OldBanknote, 21) \
    X(PowerlessTag, 22) \
    X(SoftenTag, 23) \
    X(DispelBreaker, 24)
// The order is tied to eLandformType, where a tag stuck on the floor has the tag kind plus 22:
// AccelerateTag 0 becomes 22, OldBanknote 21 becomes Old10000 43, and DispelBreaker 24 becomes 46.
// Reordering one list without the other would turn a tag into a different one when it changes
// form. A 26th tag, kind 25, would land on 47, which is Icicle, so the landforms from there on
// would have to move first.
FESTA_LUA_ENUM(eTagType, Sequence, MaxTag, 25, FESTA_TAG_TYPE_MEMBERS);

// Kinds of the item category Sukima (gap container).
#define FESTA_SUKIMA_TYPE_MEMBERS(X) \
    X(SpareSukima, 0) \
    X(StrengthenSukima, 1) \
    X(WeakenSukima, 2) \
    X(CombineSukima, 3) \
    X(SeekerSukima, 4) \
    X(StorageSukima, 5) \
    X(VacuumSukima, 6) \
    X(MetamorphoseSukima, 7) \
    X(PreserveSukima, 8) \
    X(MonsterSukima, 9) \
    X(ShelterSukima, 10) \
    X(HealingSukima, 11) \
    X(ExchangeSukima, 12) \
    X(DigestionSukima, 13) \
    X(ExplosionSukima, 14)
// Some names share a stem with a tag but not its number: MetamorphoseSukima is 7, MetamorphoseTag
// 10. No fixed offset links the two lists, so convert by name.
FESTA_LUA_ENUM(eSukimaType, Sequence, MaxSukima, 15, FESTA_SUKIMA_TYPE_MEMBERS);

// Kinds of the item category Other.
#define FESTA_OTHER_TYPE_MEMBERS(X) \
    X(Junk, 0) \
    X(Money, 1) \
    X(ChildOfBambooShoot, 2) \
    X(BambooShoot, 3) \
    X(EndowedMoney, 4) \
    X(SurpriseBall, 5) \
    X(Mimic, 6)
// Money, 1, and EndowedMoney, 4, are separate kinds, so a test for one does not catch the other.
// The same holds for BambooShoot, 3, and ChildOfBambooShoot, 2.
FESTA_LUA_ENUM(eOtherType, Sequence, MaxOther, 7, FESTA_OTHER_TYPE_MEMBERS);

// Kinds of the item category Trap.
#define FESTA_TRAP_TYPE_MEMBERS(X) \
    X(LandMine, 0) \
    X(Hunger, 1) \
    X(Poison, 2) \
    X(Confusion, 3) \
    X(Slow, 4) \
    X(Blast, 5) \
    X(Blow, 6) \
    X(Rotten, 7) \
    X(Pitfall, 8) \
    X(SlipOn, 9) \
    X(Rust, 10) \
    X(Invocation, 11) \
    X(Falling, 12) \
    X(Drunken, 13) \
    X(Realization, 14) \
    X(Incineration, 15) \
    X(Sukima, 16) \
    X(Warp, 17) \
    X(Forgetting, 18) \
    X(Wonder, 19) \
    X(Taboo, 20) \
    X(LegHold, 21) \
    X(Curse, 22) \
    X(Sleep, 23) \
    X(Freeze, 24) \
    X(Stair, 25)
// Two trap kinds reuse category names with other numbers: Sukima is trap 16 but category 7, and
// Stair is trap 25 but category 13. A trap of either sort still has category Trap, 10.
FESTA_LUA_ENUM(eTrapType, Sequence, MaxTrap, 26, FESTA_TRAP_TYPE_MEMBERS);

// Kinds of the item category Power.
#define FESTA_POWER_TYPE_MEMBERS(X) \
    X(LargePower, 0) \
    X(SmallPower, 1)
// LargePower comes first, so the numbers do not rise with the size in the names; comparing them
// with < would order the two backwards.
FESTA_LUA_ENUM(ePowerType, Sequence, MaxPower, 2, FESTA_POWER_TYPE_MEMBERS);

// Kinds of the item category Newspaper.
#define FESTA_NEWSPAPER_TYPE_MEMBERS(X) \
    X(Newspaper1, 0)
// With a count of 1 the only valid kind is 0, although the name ends in 1.
FESTA_LUA_ENUM(eNewspaperType, Sequence, MaxNewspaper, 1, FESTA_NEWSPAPER_TYPE_MEMBERS);

// Kinds of the item category Stair.
#define FESTA_STAIR_TYPE_MEMBERS(X) \
    X(MagicSquare, 0) \
    X(Return, 1) \
    X(Reverse, 2) \
    X(Fake, 3)
// MagicSquare is 0, so a zeroed kind reads as an ordinary member and not as "no stair". Return is
// 1 here, unlike the floor-ending request eGameFlags Return, which is the bit 0x80.
FESTA_LUA_ENUM(eStairType, Sequence, MaxStair, 4, FESTA_STAIR_TYPE_MEMBERS);

// Motion flags of a weapon stage.
#define FESTA_WEPON_FLAGS_MEMBERS(X) \
    X(HAND, 1) \
    X(THRUST, 2) \
    X(GOURD, 4)
// For a Flags list the count is the number of members, not a limit on the value: three bits give a
// count of 3, yet HAND with GOURD is 1 | 4 = 5 and all three together make 7. Test single bits
// with &, not with ==.
FESTA_LUA_ENUM(eWeponFlags, Flags, MaxFlags, 3, FESTA_WEPON_FLAGS_MEMBERS);

// What a gap container allows.
#define FESTA_SUKIMA_FLAGS_MEMBERS(X) \
    X(USE, 1) \
    X(INSERT, 2) \
    X(RETRIEVE, 4)
// Each permission is independent: USE with RETRIEVE is 5 and leaves INSERT out, and 0 allows
// nothing.
FESTA_LUA_ENUM(eSukimaFlags, Flags, MaxFlags, 3, FESTA_SUKIMA_FLAGS_MEMBERS);

// How an item kind is used.
#define FESTA_ITEM_USE_FLAGS_MEMBERS(X) \
    X(DIRECT, 1) \
    X(CHOOSE, 2)
// Both bits may be set at once, giving 3, so code that switches on the value has to handle that
// case besides 1 and 2.
FESTA_LUA_ENUM(eItemUseFlags, Flags, MaxFlags, 2, FESTA_ITEM_USE_FLAGS_MEMBERS);

// Which equipment may carry a seal; COMBINE and OVERLAP are script data.
#define FESTA_ORB_FLAGS_MEMBERS(X) \
    X(WEAPON, 1) \
    X(SHIELD, 2) \
    X(AMULET, 4) \
    X(COMBINE, 8) \
    X(OVERLAP, 0x10)
// The first three bits equal 1 shifted left by the category number: Weapon 0 gives 1, Shield 1
// gives 2, Amulet 2 gives 4. The pattern stops there, since shifting by Food, 3, gives 8, which is
// COMBINE. A mask of 5 therefore means weapon and amulet, not category 5, Card. The next free bit
// is 0x20.
FESTA_LUA_ENUM(eOrbFlags, Flags, MaxFlags, 5, FESTA_ORB_FLAGS_MEMBERS);

// clang-format on
