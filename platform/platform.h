#pragma once
// What the game needs of its platform: the event yield, the clock, message boxes, the
// screen, the program's folder, media files, the help viewer, the music player and the
// video control. Two backends implement it: SDL (a real window) and headless (tests).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/screen/screen_fit.h"
#include "platform/screen/surface.h"
#include "platform/toolkit.h"

namespace kol {

enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

struct ScreenTwips {
    double width = 0;
    double height = 0;
};

// Thrown to end the program: unwinds every room, wait and cut-scene to main, which closes
// the windows and stops the sound.
struct ProgramEnd {
    int exitCode = 0;
};

// The hidden music player: a file name, then open, play, stop and close. When a track has
// played to its end, or stop() stopped it, the player posts a done event that onDone receives
// inside the event yield, on the game's thread.
class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;
    virtual void setFileName(const std::string& relativePath) = 0;
    virtual void open() = 0;   // the file set last
    virtual void play() = 0;   // the open track, unless it plays
    virtual void stop() = 0;   // its done event follows
    virtual void close() = 0;  // a done event still to come is dropped
    std::function<void()> onDone;
};

// The video control: plays an AVI clip with its sound inside a rectangle of a form.
// Position and length are in milliseconds; once the clip has played out the position
// equals the length exactly. A clip that cannot be opened has length 0 and position 0.
class VideoControl {
public:
    virtual ~VideoControl() = default;
    virtual void setFileName(const std::string& relativePath) = 0;
    virtual void open() = 0;   // the file set last
    virtual void play() = 0;   // from the beginning, unless it plays
    virtual void stop() = 0;   // the position stays where it was
    virtual void close() = 0;
    virtual std::int32_t position() = 0;
    virtual std::int32_t length() = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool visible() const = 0;
    // Where the control lies in its form; its pictures are scaled to fill that rectangle.
    virtual void place(const ScreenRect& area) { area_ = area; }
    const ScreenRect& area() const { return area_; }

private:
    ScreenRect area_;
};

class Platform {
public:
    virtual ~Platform() = default;

    // The event yield: runs every pending event once (input, due timer ticks in time
    // order, the music's done event, repainting) and returns. When nothing is pending it
    // waits (without burning the CPU) until something is. Handlers may throw (a room
    // change, ProgramEnd); events not yet run then stay pending for the next yield.
    virtual void doEvents() = 0;

    // Milliseconds on the platform's clock (virtual in the headless backend).
    virtual std::int64_t nowMs() = 0;

    // A modal message box over the front window, captioned with the application's title.
    virtual MsgAnswer messageBox(const std::string& text, MsgButtons buttons, bool informationIcon) = 0;

    virtual ScreenTwips screenSize() = 0;
    // The folder the program was started from; media paths resolve against it.
    virtual std::filesystem::path programFolder() = 0;
    // The folder a save is written to (made when it does not exist yet); empty when there is
    // no such folder.
    virtual std::filesystem::path saveFolder() = 0;
    // Every folder a saved game may lie in, the first winning a tie.
    virtual std::vector<std::filesystem::path> saveSearchFolders() = 0;

    // Loads a BMP given by a relative backslash path ("ANIM\0.BMP"), matched without regard
    // to case. On any failure the surface is emptied (nothing will be drawn) and one line
    // naming the file goes to stderr, once per file; returns false.
    virtual bool loadPicture(Surface& target, const std::string& relativePath) = 0;
    // The same picture without a copy of its pixels (read again when the file changes), or
    // null after the same failure handling.
    virtual std::shared_ptr<const Surface> picture(const std::string& relativePath) = 0;
    // Resolves a relative backslash media path to a real file, or an empty path.
    virtual std::filesystem::path resolveMedia(const std::string& relativePath) = 0;

    // Shows the help file's contents in a modal viewer (scrolls; closes with Esc or its
    // close button). Returns false, after telling the player, when the file cannot be read.
    virtual bool showHelp(const std::filesystem::path& helpFile) = 0;

    // Pointer shapes are per form (Form::setCursor); the backend applies the front form's.

    virtual MusicPlayer& music() = 0;
    // The video control of a form, at (x, y) in the form, w x h pixels when it is made
    // (VideoControl::place moves it later).
    virtual VideoControl& video(Form& form, int x, int y, int w, int h) = 0;

    // Application title for message boxes.
    virtual std::string applicationTitle() const { return "Kolmurska"; }

    // Backend bookkeeping used by the toolkit objects.
    virtual void registerForm(Form& form) = 0;
    virtual void unregisterForm(Form& form) = 0;
    virtual void formShown(Form& form) = 0;  // brought to the front
    virtual void formHidden(Form& form) = 0;
    virtual void formInvalidated(Form& form) = 0;
    virtual void registerTimer(Timer& timer) = 0;
    virtual void unregisterTimer(Timer& timer) = 0;
    // Font metrics for label sizes.
    virtual int textWidth(FontSize font, const std::string& text) = 0;
    virtual int textHeight(FontSize font) = 0;
    // The text broken into lines no wider than maxWidth pixels, at its spaces.
    virtual std::vector<std::string> wrapText(FontSize font, const std::string& text, int maxWidth) = 0;
};

}  // namespace kol
