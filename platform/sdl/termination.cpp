#include "platform/sdl/termination.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>

namespace kol {
namespace {

std::atomic<int> foreignModalDepth{0};
struct sigaction previousAction {};
bool installed = false;

void onTerminate(int sig) {
    if (foreignModalDepth.load() > 0) _exit(0);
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

ForeignModalScope::ForeignModalScope() { ++foreignModalDepth; }
ForeignModalScope::~ForeignModalScope() { --foreignModalDepth; }

}  // namespace kol
