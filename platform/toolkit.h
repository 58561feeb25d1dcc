#pragma once
// The window toolkit the game is written against: forms (windows) with their persistent
// image, picture boxes, labels and timers. These objects hold state only; a Platform backend
// (SDL or headless) shows them, routes input to their handlers and ticks their timers.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen/surface.h"

namespace kol {

class Platform;

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};
constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{255, 0, 0};
constexpr Color kDarkBlue{0, 0, 128};

// Mouse buttons as the game counts them.
enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// Key codes as the game's key handlers receive them (letters 65..); what they do is bound in
// platform/key_table.h.
enum KeyCode : int {
    kKeyReturn = 13, kKeyEscape = 27, kKeySpace = 32, kKeyPageUp = 33, kKeyPageDown = 34, kKeyEnd = 35,
    kKeyHome = 36, kKeyUp = 38, kKeyDown = 40, kKeyKeypadPlus = 107, kKeyKeypadMinus = 109, kKeyF2 = 113,
    kKeyF3 = 114, kKeyF11 = 122, kKeyF12 = 123, kKeyPlus = 187, kKeyMinus = 189,
};

enum class Cursor { Default, UpArrow };

// Courier look-alike at 12 pt (16 px) or 9.75 pt (13 px) at 96 dpi.
enum class FontSize { Pt12, Pt975 };

class Form;
class PictureBox;

// How a mark's outline looks: a thing in the picture, or a way out of it.
enum class MarkStyle { Spot, Exit };

// A soft outline over a rectangle of a form's picture with its name at the top. The backend
// draws marks over the picture boxes and under the labels, never into the form's image.
struct FormMark {
    int x = 0, y = 0, width = 0, height = 0;
    std::string name;
    MarkStyle style = MarkStyle::Spot;
    friend bool operator==(const FormMark&, const FormMark&) = default;
};

// The dark plate a name lies on over the picture, the pointer's name line and the marks'
// names alike, and the room it leaves round the letters: white text on it reads over any
// picture.
constexpr Color kNamePlateColor{40, 8, 8};
constexpr int kNamePlatePadding = 3;

// A text. Its position is relative to its parent (a form or a picture box); its size follows
// its caption, on one line unless it is given a width to wrap at. A visible label takes every
// press made on it, unless it is told to let presses through to what lies beneath.
class Label {
public:
    Label(Form& form, PictureBox* parent, std::string name, int x, int y, FontSize font, Color color,
          bool transparent = true, Color backColor = kBlack);
    Label(const Label&) = delete;
    Label& operator=(const Label&) = delete;
    ~Label();

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    // Fires onChange when the caption really changes.
    void setCaption(const std::string& caption);
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    int x() const { return x_; }
    int y() const { return y_; }
    // A new place relative to the parent.
    void moveTo(int x, int y) {
        x_ = x;
        y_ = y;
    }
    FontSize font() const { return font_; }
    bool transparent() const { return transparent_; }
    Color backColor() const { return backColor_; }
    PictureBox* parent() const { return parent_; }
    // Room round the caption on every side, within the label: an opaque label shows its
    // background there, a plate round the text.
    int padding() const { return padding_; }
    void setPadding(int px) { padding_ = px; }
    // Position in the form's client area (the parent's offset added).
    int formX() const;
    int formY() const;
    // Size of the caption's lines in pixels (from the font's metrics), the padding added.
    int width() const;
    int height() const;
    // Wider captions break into lines at spaces, none wider than this (a longer word alone);
    // 0 keeps the caption on one line.
    int wrapWidth() const { return wrapWidth_; }
    void setWrapWidth(int px);
    // The caption as it is shown, one entry per line.
    const std::vector<std::string>& lines() const { return lines_; }
    // A one-pixel ring of this colour round every letter, so that the text reads over any
    // picture; none by default.
    const std::optional<Color>& outline() const { return outline_; }
    void setOutline(std::optional<Color> c) { outline_ = c; }
    // Each line centred in the label's width rather than starting at its left edge.
    bool centred() const { return centred_; }
    void setCentred(bool c) { centred_ = c; }
    bool contains(int formXPos, int formYPos) const;
    // Visible, and not inside a hidden picture box.
    bool showing() const;
    // False: presses and moves over the label go to what lies beneath, as if it were not there.
    bool takesPresses() const { return takesPresses_; }
    void setTakesPresses(bool takes) { takesPresses_ = takes; }

    std::function<void(int button)> onMouseDown;
    std::function<void(int button)> onMouseUp;
    std::function<void()> onChange;

private:
    void breakLines();
    Form& form_;
    PictureBox* parent_;
    std::string name_;
    int x_, y_;
    FontSize font_;
    Color color_;
    bool transparent_;
    Color backColor_;
    std::string caption_;
    std::vector<std::string> lines_{std::string()};
    bool visible_ = true;
    bool takesPresses_ = true;
    int padding_ = 0;
    int wrapWidth_ = 0;
    std::optional<Color> outline_;
    bool centred_ = false;
};

// A rectangle of the form with a back colour and an optional picture drawn from its
// top-left corner; labels may live inside it. Takes presses made on it (they never reach
// the form) and reports pointer moves over it.
class PictureBox {
public:
    PictureBox(Form& form, std::string name, int x, int y, int w, int h, Color backColor);
    PictureBox(const PictureBox&) = delete;
    PictureBox& operator=(const PictureBox&) = delete;
    ~PictureBox();

    const std::string& name() const { return name_; }
    int x() const { return x_; }
    int y() const { return y_; }
    int width() const { return w_; }
    int height() const { return h_; }
    Color backColor() const { return back_; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    Surface& picture() { return picture_; }
    const Surface& picture() const { return picture_; }
    bool contains(int formXPos, int formYPos) const;

    std::function<void(int x, int y)> onMouseMove;  // in the box's own coordinates

private:
    Form& form_;
    std::string name_;
    int x_, y_, w_, h_;
    Color back_;
    bool visible_ = true;
    Surface picture_;
};

// A top-level window. Its client area holds a persistent image that the game draws into;
// picture boxes and labels lie over it (later ones in front).
class Form {
public:
    struct Options {
        std::string name;
        std::string caption;
        int clientWidth = 0;
        int clientHeight = 0;
        Color backColor = kDarkBlue;
        bool borderless = false;
    };
    Form(Platform& platform, Options options);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    ~Form();

    Platform& platform() { return platform_; }
    const std::string& name() const { return opts_.name; }
    const std::string& caption() const { return opts_.caption; }
    void setCaption(const std::string& c) { opts_.caption = c; }
    int clientWidth() const { return opts_.clientWidth; }
    int clientHeight() const { return opts_.clientHeight; }
    bool borderless() const { return opts_.borderless; }
    Color backColor() const { return opts_.backColor; }

    // The persistent image of the client area (filled with the back colour at first).
    Surface& image() { return image_; }
    const Surface& image() const { return image_; }
    // An optional background picture drawn from the top-left corner, under the image's
    // drawing (used by the cut-scene window). Empty = none.
    Surface& backgroundPicture() { return background_; }
    // Asks the backend to show the current image, boxes and labels.
    void invalidate();

    // Placement in twips of the screen, as the game computes it.
    void move(double leftTwips, double topTwips);
    double leftTwips() const { return left_; }
    double topTwips() const { return top_; }
    bool visible() const { return visible_; }
    // Shows the form and brings it to the front; the front form takes the keys.
    void show();
    void hide();

    // The form's pointer shape; it shows over the free area only (InputRouter::shownCursor).
    Cursor cursor() const { return cursor_; }
    void setCursor(Cursor c) { cursor_ = c; }
    // Where the pointer was last seen over the client area (none yet: outside).
    int pointerX() const { return pointerX_; }
    int pointerY() const { return pointerY_; }
    void notePointer(int x, int y) {
        pointerX_ = x;
        pointerY_ = y;
        if (onPointerMove) onPointerMove(x, y);
    }

    // The marks drawn over the picture, back to front; a change asks for a repaint.
    const std::vector<FormMark>& marks() const { return marks_; }
    void setMarks(std::vector<FormMark> marks);

    const std::vector<Label*>& labels() const { return labels_; }
    const std::vector<PictureBox*>& boxes() const { return boxes_; }
    Label* findLabel(const std::string& name) const;

    // Handlers of the window's free area and its keys.
    std::function<void(int button, int x, int y)> onMouseDown;
    std::function<void(int button, int x, int y)> onMouseUp;
    std::function<void(int x, int y)> onMouseMove;
    // Every move over the client area, whatever lies under the pointer, before that control
    // or the free area hears of it.
    std::function<void(int x, int y)> onPointerMove;
    std::function<void(int keyCode, int shift)> onKeyDown;
    std::function<void(int keyCode, int shift)> onKeyUp;
    // The window system's close button.
    std::function<void()> onCloseRequest;

private:
    friend class Label;
    friend class PictureBox;
    Platform& platform_;
    Options opts_;
    Surface image_;
    Surface background_;
    double left_ = 0, top_ = 0;
    bool visible_ = false;
    Cursor cursor_ = Cursor::Default;
    int pointerX_ = -1, pointerY_ = -1;
    std::vector<Label*> labels_;
    std::vector<PictureBox*> boxes_;
    std::vector<FormMark> marks_;
};

// A window timer. Ticks are delivered inside the event yield, in time order.
class Timer {
public:
    Timer(Platform& platform, std::string name, int intervalMs, bool enabled);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    const std::string& name() const { return name_; }
    int interval() const { return interval_; }
    // Setting the interval restarts the count.
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    // Enabling a disabled timer starts its count; enabling an enabled one changes nothing.
    void setEnabled(bool on);
    // Time of the next tick on the platform's clock (valid while enabled).
    std::int64_t deadline() const { return deadline_; }
    // The real spacing of ticks: never below kMinPeriodMs.
    int period() const;
    // Enabled with a positive interval (an interval of 0 never ticks).
    bool ticking() const { return enabled_ && interval_ > 0; }
    static constexpr int kMinPeriodMs = 15;
    // Called by the backend when the tick is delivered.
    void fire();

    std::function<void()> onTick;
    // Optional: while this returns false a tick would change nothing, so the backend need
    // not wake up for it (the tick may be skipped or delivered late).
    std::function<bool()> wanted;

private:
    void restart();
    Platform& platform_;
    std::string name_;
    int interval_;
    bool enabled_;
    std::int64_t deadline_ = 0;
};

}  // namespace kol
