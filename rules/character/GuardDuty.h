#pragma once
// What a shop asks of the guards it posts at its doorways: their three posts, the post they keep,
// where they look and the hunt for a thief.

#include "talos/Primitive/Point.h"

class IGameObj;

// The first post is the entrance the guard blocks while goods are unpaid; the main and spare posts
// stand beside it on opposite sides. (−1, −1) is unset.
struct GuardPosts {
    TaPoint first{-1, -1};
    TaPoint main{-1, -1};
    TaPoint spare{-1, -1};
};

class IGuardDuty {
public:
    virtual ~IGuardDuty() = default;
    virtual void SetPosts(const GuardPosts& posts) = 0;
    virtual const GuardPosts& GetPosts() const = 0;
    // The post the guard heads for now.
    virtual TaPoint GetCurrentPost() const = 0;
    // The entrance while the player owes the shop, else the main post (the spare one when the main
    // post is taken).
    virtual void ChooseGuardPost() = 0;
    // Turns toward the player while the player owes, else toward the entrance.
    virtual void FacePost() = 0;
    // Turns hostile, hunting the target alone, or the player's side for none.
    virtual void StartPursuit(IGameObj* target) = 0;
    virtual bool IsPursuing() const = 0;
    // After loading: the saved target becomes the pursued one again. False when none was saved.
    virtual bool ResolvePendingTarget() = 0;
};
