#pragma once
// What the behaviour objects and controllers reach of the floor around them beside the actor world
// (which gives the map): the object manager whose actor list orders every decision, and the action
// queue that their steps and attacks go to. The dungeon run installs them for a floor; tests install
// their own.

class CActor;
class CAttackMethod;
class CCell;
class CGameObjManager;

// Makes the actions of a decision and pushes them onto the action queue.
class IBehaviorActions {
public:
    virtual ~IBehaviorActions() = default;
    // A step of the actor onto the neighbouring cell; true when it was queued.
    virtual bool PushMove(CActor& actor, CCell& cell) = 0;
    // An attack of the actor with one of its methods, on the target or on none; true when queued.
    virtual bool PushAttack(CActor& actor, CActor* target, CAttackMethod& method) = 0;
};

struct BehaviorServices {
    const CGameObjManager* objects = nullptr;
    IBehaviorActions* actions = nullptr;
};

// The installed services; all null until a floor installs them.
const BehaviorServices& GetBehaviorServices();

// Installs services for its lifetime and restores the previous ones after.
class ScopedBehaviorServices {
public:
    explicit ScopedBehaviorServices(const BehaviorServices& services);
    ScopedBehaviorServices(const ScopedBehaviorServices&) = delete;
    ScopedBehaviorServices& operator=(const ScopedBehaviorServices&) = delete;
    ~ScopedBehaviorServices();

private:
    BehaviorServices previous_;
};
