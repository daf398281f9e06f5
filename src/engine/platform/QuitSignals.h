#pragma once

namespace engine {

// Turns SIGINT and SIGTERM into a request to quit: while an object of this class lives, either signal only
// sets a flag, and the frame loop ends its frame and quits as at a normal end, saving the store. Nothing
// else happens in the handler, since almost nothing is safe there. A second signal of the same kind takes
// its default action, so a loop that no longer ends its frames can still be stopped.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The signal received since the object was made (SIGINT or SIGTERM), else 0. Making the object
    // clears it, so the flag is scoped to one run of the loop and needs no other reset.
    static int received();
};

}  // namespace engine
