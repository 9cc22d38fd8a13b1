#pragma once
// The type ids of the game actions, as GetType answers them. Type 0 tells the action queue which
// actions are cell moves.

enum eActionType : int {
    ActionNone = -1,
    ActionCellMove = 0,
    ActionSwap = 1,
    ActionTalk = 2,
    ActionEvent = 3,
    ActionShop = 4,
    ActionAttack = 5,
    ActionWarp = 6,
    ActionDemise = 7,
    ActionLevelUp = 8,
    ActionRevive = 9,
    ActionUseItem = 10,
    ActionPutTag = 11,
    ActionPutItem = 12,
    ActionExchangeItem = 13,
    ActionEquip = 14,
    ActionSukimaInsert = 15,
    ActionSukimaRetrieve = 16,
    ActionThrow = 17,
    ActionDropItem = 18,
    ActionBlowOut = 19,
    ActionCaution = 20,
    ActionBurnout = 21,
    ActionCollectPower = 22,
    ActionCutIn = 23,
    ActionJudgement = 24,
    ActionDetonate = 25,
    ActionSpawn = 26,
    ActionJoinPartner = 27,
    // The presentation of an object (a skill, a trap, a terrain feature, a menu, the shop).
    ActionObjectPresentation = 28,
};
