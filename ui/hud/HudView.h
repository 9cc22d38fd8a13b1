#pragma once
// What the status panel shows of a frame: the player's numbers and the run's, gathered by the run
// from its actors and records each frame.

#include <array>
#include <cstdint>

struct HudPlayer {
    int type = 0;  // eActorType
    int level = 1;
    std::uint32_t experience = 0;
    int hitPoints = 0;
    int maxHitPoints = 0;
    int fullness = 0;
    int maxFullness = 0;
    int power = 0;
    int maxPower = 0;
    int shownCondition = -1;  // eConditionType, -1 for none
    int attack = 0;           // of the equipped weapon, corrected; 0 without one
    int defence = 0;          // of the equipped shield
    int selectedShot = 0;
    std::array<int, 4> shotPoints{};
    int tactic = 0;  // the party tactic, 0..3
};

struct HudView {
    HudPlayer player;
    std::uint32_t money = 0;
    int floorNumber = 1;
    int partySize = 0;
    int partyStanding = 0;  // partners with hit points left
    bool sharedTactics = false;
    bool tacticsMenuActive = false;
    int timeLimitMinutes = 0;  // 0 for none
    std::uint64_t elapsedSeconds = 0;
};
