/*
 * Swaps in a handler that stores the signal's number for the loop to poll, and puts the previous
 * actions back on destruction.
 */
#include "engine/platform/QuitSignals.h"

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t g_received = 0;
struct sigaction g_previousInt {};
struct sigaction g_previousTerm {};

void OnQuitSignal(int signal) {
    g_received = signal;
}

void Install(int signal, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: the next signal of this kind finds the default action again.
    action.sa_flags = SA_RESETHAND;
    sigaction(signal, &action, &previous);
}

}  // namespace

QuitSignals::QuitSignals() {
    // Cleared before the handlers go in, so a signal that arrives during construction is kept.
    g_received = 0;
    Install(SIGINT, g_previousInt);
    Install(SIGTERM, g_previousTerm);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &g_previousInt, nullptr);
    sigaction(SIGTERM, &g_previousTerm, nullptr);
}

int QuitSignals::received() {
    return g_received;
}

}  // namespace engine
