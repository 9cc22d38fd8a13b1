/*
 * Wraps a recursive mutex, recording the owner and entry count once it is locked and updating them
 * before it is unlocked; the guard counts its own entries.
 */
#include "talos/Thread/CriticalSection.h"

#include "talos/Exception/Exception.h"
#include "talos/Thread/ThreadId.h"

namespace Talos::Thread {

TaCriticalSection::~TaCriticalSection() noexcept(false) {
    if (count_ != 0) {
        throw Exception::TaRuntimeException("TaCriticalSectionをEnterした回数だけLeaveしないまま終了している.");
    }
}

void TaCriticalSection::Enter() {
    mutex_.lock();
    owner_ = CurrentThreadId();
    ++count_;
}

bool TaCriticalSection::TryEnter() {
    if (!mutex_.try_lock()) {
        return false;
    }
    owner_ = CurrentThreadId();
    ++count_;
    return true;
}

void TaCriticalSection::Leave() {
    if (count_ == 0) {
        throw Exception::TaRuntimeException("TaCriticalSectionをEnterしていないのにLeaveしている.");
    }
    // Both fields change before the unlock, so they cannot overwrite what the next owner records.
    // After two entries the first Leave keeps the owner and the second sets -1.
    if (--count_ == 0) {
        owner_ = -1;
    }
    mutex_.unlock();
}

bool TaCriticalSection::IsHeldByCurrentThread() const {
    return owner_ == CurrentThreadId();
}

TaCriticalLock::TaCriticalLock(TaCriticalSection& section) : section_(&section), held_(1) {
    section_->Enter();
}

TaCriticalLock::~TaCriticalLock() noexcept(false) {
    // After Unlock held_ is 0 and nothing is left; after an extra Lock it is 2 and both entries
    // go.
    for (; held_ > 0; --held_) {
        section_->Leave();
    }
}

void TaCriticalLock::Unlock() {
    section_->Leave();
    --held_;
}

void TaCriticalLock::Lock() {
    section_->Enter();
    ++held_;
}

}  // namespace Talos::Thread
