#include "platform/sdl/termination.h"

#include <signal.h>
#include <unistd.h>

namespace kol {
namespace {

struct sigaction previousAction {};
bool installed = false;

void onTerminate(int sig) {
    if (previousAction.sa_handler != SIG_DFL && previousAction.sa_handler != SIG_IGN) {
        previousAction.sa_handler(sig);
        return;
    }
    _exit(0);
}

}  // namespace

void installTerminationHandler() {
    if (installed) return;
    struct sigaction action {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    if (sigaction(SIGTERM, &action, &previousAction) == 0) installed = true;
}

void removeTerminationHandler() {
    if (!installed) return;
    sigaction(SIGTERM, &previousAction, nullptr);
    installed = false;
}

}  // namespace kol
