#pragma once
// SDL started for the game: video and events only (no joystick or game controller, which
// would turn waiting for events into polling), the quit event kept for SIGTERM and SIGINT,
// and no text input. Ended in the destructor.

namespace kol {

// Starts SDL's events and then its video on the display, SIGTERM and SIGINT ending the program
// at once while the display is being opened (platform/sdl/termination.h). False, with SDL's
// error, when the video does not start. What has started stays started: the session that
// follows goes on with the same connection to the display.
bool startVideo();

class SdlSession {
public:
    // Throws std::runtime_error when SDL cannot start.
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace kol
