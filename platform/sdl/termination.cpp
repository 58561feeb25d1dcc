/*
 * Swaps in a handler for SIGTERM and SIGINT that passes the signal to the handler found before it
 * once terminationReachesGame has been called; otherwise, or when the earlier action was the
 * default, it restores the default action and raises the signal again. The earlier actions are
 * kept so removeTerminationHandler can put back each one it replaced.
 */
#include "platform/sdl/termination.h"

#include <signal.h>

namespace kol {
namespace {

struct Previous {
    int signal;
    struct sigaction action;
    bool replaced;
};
Previous previous[] = {{SIGTERM, {}, false}, {SIGINT, {}, false}};
bool installed = false;
volatile sig_atomic_t reachesGame = 0;

bool isHandler(void (*handler)(int)) { return handler != SIG_DFL && handler != SIG_IGN; }

void onTerminate(int sig) {
    for (const Previous& p : previous) {
        if (p.signal == sig && reachesGame && isHandler(p.action.sa_handler)) {
            p.action.sa_handler(sig);
            return;
        }
    }
    // Ended as if there were no handler; the signal is delivered when this handler returns.
    signal(sig, SIG_DFL);
    raise(sig);
}

}  // namespace

void installTerminationHandler() {
    if (installed) return;
    struct sigaction action {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    for (Previous& p : previous) {
        // A signal found ignored is left alone, as is one whose action could not be read or set.
        p.replaced = sigaction(p.signal, nullptr, &p.action) == 0 && p.action.sa_handler != SIG_IGN &&
                     sigaction(p.signal, &action, nullptr) == 0;
    }
    reachesGame = 0;
    installed = true;
}

void terminationReachesGame() { reachesGame = 1; }

void removeTerminationHandler() {
    if (!installed) return;
    for (Previous& p : previous) {
        if (p.replaced) sigaction(p.signal, &p.action, nullptr);
        p.replaced = false;
    }
    reachesGame = 0;
    installed = false;
}

}  // namespace kol
