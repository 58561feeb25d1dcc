#pragma once
// SDL started for the game: video and events only (no joystick or game controller, which
// would turn waiting for events into polling), the quit event kept for SIGTERM, and no text
// input. Ended in the destructor.

namespace kol {

class SdlSession {
public:
    // Throws std::runtime_error when SDL cannot start.
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace kol
