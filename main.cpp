// The program entry: keeps the engine's process manager for the life of the process, starts the
// application object's window thread and waits until that thread is asked to stop; destroying the
// application object then stops every engine thread. The exit status is the application's: 0
// after a normal close or an end signal (SIGINT, SIGTERM: the program ends as an accepted close
// does, without the quit question), 1 after a failed start. The command line is not read.

#include "app/MainApp.h"
#include "platform/EndSignals.h"
#include "talos/System/Singleton.h"
#include "talos/System/TalosManager.h"

int main() {
    platform::CatchEndSignals();
    Talos::System::TaTalosManager manager;
    using Application = Talos::System::singleton<CMainApp>;
    CMainApp* application = Application::GetInstance();
    int exitCode = 1;  // the window thread did not start
    if (application->Start() == 0) {
        application->WaitForStop(0);
        application->StopAndJoin();
        exitCode = application->GetExitCode();
    }
    Application::Destroy();
    return exitCode;
}
