#pragma once
// A shopkeeper's guard duty as the shop sets it: the post it blocks while goods are unpaid, two spare
// posts, the post it keeps now and whether it has turned on the player. The keepers' own behaviour
// (walking to the post, facing it, chasing) comes with the shopkeeper characters; until then these
// operations only keep the posts and the state.

#include <cstdint>

#include "talos/Primitive/Point.h"

class IGameObj;

struct GuardPosts {
    TaPoint main{-1, -1};
    TaPoint spares[2] = {{-1, -1}, {-1, -1}};
};

class ShopGuard {
public:
    explicit ShopGuard(IGameObj& keeper) : keeper_(&keeper) {}

    void SetPosts(const GuardPosts& posts) { posts_ = posts; }
    // The post to keep: the main post while goods are unpaid, else the first spare post.
    void ChooseGuardPost(bool unpaid) { current_ = unpaid ? posts_.main : posts_.spares[0]; }
    // Turns toward the current post (the character's own behaviour; nothing yet).
    void FacePost() {}
    void TurnHostile() { hostile_ = true; }
    void SetTarget(IGameObj* target) { target_ = target; }

    IGameObj& Keeper() const { return *keeper_; }
    const GuardPosts& Posts() const { return posts_; }
    TaPoint CurrentPost() const { return current_; }
    IGameObj* Target() const { return target_; }
    bool IsHostile() const { return hostile_; }

private:
    IGameObj* keeper_;
    GuardPosts posts_;
    TaPoint current_{-1, -1};
    IGameObj* target_ = nullptr;
    bool hostile_ = false;
};
