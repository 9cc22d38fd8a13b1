#pragma once
// A fired map event: the event record turned into the object that runs it as an action runs (the
// event action calls Begin when pushed, Start when it begins, IsFinished every frame and End when
// it finishes). Each kind keeps its own copy of the record.

#include "map/EventRecord.h"
#include "rules/event/EventHost.h"

class IGameObj;

class IEventImpl {
public:
    // The event object is the object the event belongs to, or for a cell's event the actor that
    // fired it; it may be null.
    IEventImpl(IEventHost& host, IGameObj* object, const EventRecord& record)
        : host_(host), object_(object), record_(record) {}
    IEventImpl(const IEventImpl&) = delete;
    IEventImpl& operator=(const IEventImpl&) = delete;
    virtual ~IEventImpl() = default;

    // Prepares the event; true when there is something to present.
    virtual bool Begin() = 0;
    // The action has begun.
    virtual void Start() {}
    // Polled every frame until true.
    virtual bool IsFinished(float dt) = 0;
    // The action finishes.
    virtual void End() {}

    IGameObj* GetObject() const { return object_; }
    const EventRecord& GetRecord() const { return record_; }

protected:
    IEventHost& host_;
    IGameObj* object_;
    EventRecord record_;
};
