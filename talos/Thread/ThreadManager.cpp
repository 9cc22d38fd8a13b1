#include "talos/Thread/ThreadManager.h"

#include <system_error>

#include "talos/Exception/Exception.h"
#include "talos/System/Singleton.h"
#include "talos/Thread/ThreadId.h"

namespace Talos::Thread {

TaThreadManager::TaThreadManager() : mainThreadId_(CurrentThreadId()) {
    mainThread_ = std::make_shared<TaThread>();
    mainThread_->SetHandle(std::make_shared<TaThreadHandle>());
    mainThread_->SetThreadId(mainThreadId_);
    auto record = std::make_shared<TaThreadData>(mainThread_.get());
    record->owner = mainThread_;
    registry_.push_back(std::move(record));
}

TaThreadManager::~TaThreadManager() noexcept(false) {
    if (!registry_.empty()) {
        throw Exception::TaRuntimeException(
            "WinMain()またはmain()から抜ける前にendMainThread()を呼び出さなければなりません。");
    }
}

TaThreadManager& TaThreadManager::Instance() {
    return *System::singleton<TaThreadManager>::GetInstance();
}

int TaThreadManager::Start(ITalosThread& thread) {
    TaThreadManager& manager = Instance();
    TaCriticalLock lock(manager.waitSet_.GetSection());
    auto record = std::make_shared<TaThreadData>(&thread);
    if (thread.GetHandle() != nullptr) {
        return 1;
    }
    manager.WaitForEnded(&thread);  // its last run's system thread, when it ended by itself
    thread.GetStopEvent().Reset();
    manager.started_.Reset();
    ThreadHandle handle;
    try {
        handle = std::make_shared<TaThreadHandle>(std::thread(&TaThreadManager::RunThread, &manager, record));
    } catch (const std::system_error&) {
        return -1;
    }
    thread.SetHandle(std::move(handle));
    manager.registry_.push_back(std::move(record));
    manager.waitSet_.NotifyAll();
    return manager.started_.Wait(0);
}

void TaThreadManager::RunThread(TaThreadManager* manager, std::shared_ptr<TaThreadData> record) {
    ITalosThread& thread = *record->thread;
    thread.SetThreadId(CurrentThreadId());
    manager->started_.Set();
    if (thread.HasRunCallback()) {
        thread.CallRunCallback();
    } else {
        thread.Run();
    }
    thread.RequestStop();
    record->running = false;
    thread.NotifyListeners();
    manager->Unregister(record);
}

void TaThreadManager::Unregister(const std::shared_ptr<TaThreadData>& record) {
    TaCriticalLock lock(waitSet_.GetSection());
    // Keeps the handle for the next Join unless a Join has taken it already.
    if (ThreadHandle handle = record->thread->GetHandle()) {
        ended_.emplace_back(record->thread, std::move(handle));
    }
    record->thread->SetHandle(nullptr);
    record->thread->SetThreadId(0);
    registry_.remove(record);
    waitSet_.NotifyAll();
}

std::vector<ThreadHandle> TaThreadManager::TakeEnded(const ITalosThread* thread) {
    std::vector<ThreadHandle> taken;
    for (auto entry = ended_.begin(); entry != ended_.end();) {
        if (thread == nullptr || entry->first == thread) {
            taken.push_back(std::move(entry->second));
            entry = ended_.erase(entry);
        } else {
            ++entry;
        }
    }
    return taken;
}

void TaThreadManager::WaitForEnded(const ITalosThread* thread) {
    for (const ThreadHandle& handle : TakeEnded(thread)) {
        handle->WaitForEnd();
    }
}

int TaThreadManager::Join(ITalosThread& thread) {
    TaThreadManager& manager = Instance();
    TaCriticalSection& section = manager.waitSet_.GetSection();
    TaCriticalLock lock(section);
    thread.RequestStop();
    ThreadHandle running = thread.GetHandle();
    if (running != nullptr && thread.GetThreadId() == CurrentThreadId()) {
        return -1;
    }
    std::vector<ThreadHandle> handles = manager.TakeEnded(&thread);
    if (running != nullptr) {
        thread.SetHandle(nullptr);
        thread.SetThreadId(0);
        handles.push_back(std::move(running));
    }
    const int held = section.EntryCount();
    for (int i = 0; i < held; ++i) {
        section.Leave();
    }
    bool ended = true;
    for (const ThreadHandle& handle : handles) {
        ended = handle->WaitForEnd() && ended;
    }
    for (int i = 0; i < held; ++i) {
        section.Enter();
    }
    return ended ? 0 : 1;
}

void TaThreadManager::RequestStopAll() {
    TaThreadManager& manager = Instance();
    TaCriticalLock lock(manager.waitSet_.GetSection());
    for (const auto& record : manager.registry_) {
        record->thread->RequestStop();
    }
}

// True when no thread but the main thread and the caller is registered. The records are counted
// by their thread ids, so the answer stays true to the registry after endMainThread has removed
// the main thread's record and a thread has been started since.
bool TaThreadManager::OnlyMainThreadLeft() const {
    const int caller = CurrentThreadId();
    for (const auto& record : registry_) {
        const int id = record->thread->GetThreadId();
        if (record->owner == nullptr && id != caller && id != mainThreadId_) {
            return false;
        }
    }
    return true;
}

// Under the manager lock, held once: the wait set's wait releases it so that the stopped threads
// can unregister.
void TaThreadManager::StopOthersAndWait() {
    for (;;) {
        RequestStopAll();
        if (OnlyMainThreadLeft()) {
            return;
        }
        waitSet_.Wait(0);
    }
}

bool TaThreadManager::StopAllThreads() {
    TaThreadManager& manager = Instance();
    if (manager.stopping_) {
        return false;
    }
    TaCriticalLock lock(manager.waitSet_.GetSection());
    if (manager.stopping_) {
        return false;
    }
    manager.stopping_ = true;
    manager.StopOthersAndWait();
    return true;
}

void TaThreadManager::WaitUntilOnlyMainThread() {
    TaThreadManager& manager = Instance();
    TaCriticalLock lock(manager.waitSet_.GetSection());
    while (!manager.OnlyMainThreadLeft()) {
        manager.waitSet_.Wait(0);
    }
}

void TaThreadManager::endMainThread() {
    TaThreadManager& manager = Instance();
    TaCriticalLock lock(manager.waitSet_.GetSection());
    // Stops and waits even when StopAllThreads has run before: a thread started since then would
    // otherwise still run with its record gone.
    manager.stopping_ = true;
    manager.StopOthersAndWait();
    if (manager.mainThread_ != nullptr) {
        manager.mainThread_->NotifyListeners();
        manager.mainThread_->ClearListeners();
    }
    manager.registry_.clear();
    manager.WaitForEnded(nullptr);
    manager.waitSet_.NotifyAll();
    manager.mainThread_.reset();
    // The stop is over: a thread started after the end can be waited for and stopped again.
    manager.stopping_ = false;
}

}  // namespace Talos::Thread
