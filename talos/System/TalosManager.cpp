#include "talos/System/TalosManager.h"

#include <exception>
#include <mutex>

#include "platform/Text.h"
#include "talos/Exception/Exception.h"
#include "talos/IO/Path.h"
#include "talos/System/EngineState.h"
#include "talos/Thread/ThreadManager.h"

namespace Talos::System {
namespace {

std::terminate_handler previousHandler = nullptr;

// Prints the text of an engine exception that nothing caught, then ends the process the usual
// way (which also names the exception's type).
[[noreturn]] void PrintEngineExceptionAndTerminate() {
    if (std::exception_ptr uncaught = std::current_exception()) {
        try {
            std::rethrow_exception(uncaught);
        } catch (const Exception::TaException& exception) {
            platform::WriteErrorLine(exception.GetText());
        } catch (...) {
        }
    }
    if (previousHandler != nullptr) {
        previousHandler();
    }
    std::abort();
}

void InstallTerminateHandler() {
    static std::once_flag installed;
    std::call_once(installed,
                   [] { previousHandler = std::set_terminate(&PrintEngineExceptionAndTerminate); });
}

// The current directory has no trailing separator except at the root; "." when it is gone.
std::filesystem::path CurrentDirectory() {
    std::error_code error;
    std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : current;
}

}  // namespace

TaTalosManager::TaTalosManager() {
    InstallTerminateHandler();
    SetEngineRunning(true);
    basePath_ = CurrentDirectory();
    baseDirectory_ = platform::Utf8ToSjis(basePath_.string());
    IO::SetBaseDirectory(basePath_.string());
}

TaTalosManager::~TaTalosManager() {
    Thread::TaThreadManager::WaitUntilOnlyMainThread();
    Thread::TaThreadManager::endMainThread();
    SetEngineRunning(false);
}

bool TaTalosManager::IsEngineRunning() const {
    return System::IsEngineRunning();
}

}  // namespace Talos::System
