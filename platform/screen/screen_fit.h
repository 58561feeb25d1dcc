#pragma once
// Where the logical screen goes in a window of any size, and which logical pixel lies under
// a point of the window. Plain arithmetic, shared by the real window's drawing and its mouse.
#include "platform/shell/shell_settings.h"

namespace kol {

struct Extent {
    int width = 0, height = 0;
    friend bool operator==(const Extent&, const Extent&) = default;
};

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The rectangle of the output (in its own pixels) that shows the logical screen; the rest of
// the output stays black. Empty when either size is empty (a minimised window). The integer
// mode fits instead in an output smaller than the logical screen.
ScreenRect fitRect(Extent logical, Extent output, ScaleMode mode);

struct LogicalPoint {
    int x = 0, y = 0;
    bool inside = false;  // false on the black bars and beyond the picture
    friend bool operator==(const LogicalPoint&, const LogicalPoint&) = default;
};

// The logical pixel shown under a point of the window. The window is measured in its own
// points, the output in pixels (a HiDPI output has more pixels than the window has points).
// Floored: every output pixel of a logical pixel's block maps to that pixel and no other.
// Off the picture the same scale carries on, so a release dragged onto a bar still lands
// on the side where it was let go.
LogicalPoint windowToLogical(int x, int y, Extent logical, Extent output, Extent window, ScaleMode mode);

// The first output pixel of a logical position's block, along one axis.
int logicalToOutput(int logicalPos, int logicalLength, int rectStart, int rectLength);

// The smallest window the logical screen may be shown in: half its size each way, where the
// bottom bar's verbs and status line are still read.
Extent minimumWindowSize(Extent logical);

// The largest whole factor at which the logical screen fits within `share` of an area (the
// desktop's usable part), never below 1.
int openingFactor(Extent logical, Extent area, double share = 0.9);

}  // namespace kol
