#pragma once
// Does the game still answer the player? The probe stops all random input and plays as a
// player who wants control back: it lets a walk or a gesture run out (for a few seconds), and
// a cut-scene or a spoken line, leaves the panel by "SELVÄ" and a dialogue menu by its last
// line, then presses KÄYTÄ and KATSO and clicks a hotspot of the room whose Katso line it
// knows (or, in a room without one, a sure exit). The game answers when that line shows, the
// room is left or the game ends, within a bound of virtual time; a click the game did not take
// (one during a scripted walk) is tried again.
#include <cstdint>
#include <string>

#include "tests/soak/soak_session.h"

namespace kol::soak {

class LivenessProbe {
public:
    explicit LivenessProbe(std::int64_t boundMs) : boundMs_(boundMs) {}

    // Empty when the game answered; otherwise what never answered, with the game's state.
    std::string check(SoakSession& session);
    // How the last answered check got its answer (for the log).
    const std::string& lastAnswer() const { return lastAnswer_; }
    long probes() const { return probes_; }

private:
    bool getControlBack(SoakSession& session, std::int64_t deadline, std::string& obstacle);
    bool probeClick(SoakSession& session, std::int64_t deadline, std::string& obstacle);

    std::int64_t boundMs_;
    std::string lastAnswer_;
    long probes_ = 0;
};

}  // namespace kol::soak
