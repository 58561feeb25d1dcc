/*
 * Finds where two frames differ by scanning them in bands one tile high. changedRuns skips an
 * unchanged band with a single comparison; in a changed band it tests each tile and joins touching
 * changed tiles into runs. changedAreas turns each run into a rectangle, or grows the rectangle
 * from the band above when it has the same x and width and ends where this band starts. copyArea
 * then moves one such rectangle between frames of one size.
 */
#include "platform/screen/changed_areas.h"

#include <algorithm>
#include <cstring>

namespace kol {
namespace {

// The changed tiles of one row of tiles, as runs [first, last) of tile columns.
struct Run {
    int first, last;
};

// Compares the tile row by row and stops at the first row that differs. The offset uses
// after.width for both frames, so both frames must have the same size.
bool tileChanged(const Surface& before, const Surface& after, int x, int y, int width, int height) {
    for (int row = y; row < y + height; ++row) {
        const std::size_t at = std::size_t(row) * std::size_t(after.width) + std::size_t(x);
        if (std::memcmp(&before.pixels[at], &after.pixels[at], std::size_t(width) * sizeof(Pixel)) != 0) return true;
    }
    return false;
}

// Rows are contiguous, so a band of `height` full rows is one block of height * width pixels.
bool bandChanged(const Surface& before, const Surface& after, int y, int height) {
    const std::size_t from = std::size_t(y) * std::size_t(after.width);
    return std::memcmp(&before.pixels[from], &after.pixels[from], std::size_t(height) * std::size_t(after.width) * sizeof(Pixel)) != 0;
}

std::vector<Run> changedRuns(const Surface& before, const Surface& after, int y, int height, int tile) {
    std::vector<Run> runs;
    if (!bandChanged(before, after, y, height)) return runs;
    // Rounded up so that a part-tile at the right edge is tested too: width 100 with tile 32 gives
    // 4 columns, the last one 4 pixels wide.
    const int columns = (after.width + tile - 1) / tile;
    for (int column = 0; column < columns; ++column) {
        const int x = column * tile;
        if (!tileChanged(before, after, x, y, std::min(tile, after.width - x), height)) continue;
        // A changed tile right after the last run extends that run. A gap starts a new run.
        if (!runs.empty() && runs.back().last == column)
            runs.back().last = column + 1;
        else
            runs.push_back({column, column + 1});
    }
    return runs;
}

}  // namespace

std::vector<ScreenRect> changedAreas(const Surface& before, const Surface& after, int tile) {
    if (after.empty()) return {};
    // Frames of different sizes can't be compared pixel by pixel, so the whole new frame counts as
    // changed.
    if (before.width != after.width || before.height != after.height) return {{0, 0, after.width, after.height}};
    std::vector<ScreenRect> areas;
    // Areas still open to growing downwards: those that ended on the row of tiles above.
    std::size_t openFrom = 0;
    for (int y = 0; y < after.height; y += tile) {
        const int height = std::min(tile, after.height - y);
        const std::size_t openTo = areas.size();
        for (const Run& run : changedRuns(before, after, y, height, tile)) {
            // The run's right edge is clipped to the frame, since the last tile may be narrower
            // than `tile`.
            const int x = run.first * tile, width = std::min(run.last * tile, after.width) - x;
            auto grows = std::find_if(areas.begin() + std::ptrdiff_t(openFrom), areas.begin() + std::ptrdiff_t(openTo),
                                      [&](const ScreenRect& a) { return a.x == x && a.width == width && a.y + a.height == y; });
            if (grows != areas.begin() + std::ptrdiff_t(openTo))
                grows->height += height;
            else
                areas.push_back({x, y, width, height});
        }
        // Keep open only the areas that reach down to this row's bottom: they go last.
        const auto open = std::stable_partition(areas.begin() + std::ptrdiff_t(openFrom), areas.end(),
                                                [&](const ScreenRect& a) { return a.y + a.height != y + height; });
        // Areas that stopped above this band's bottom now sit before `open` and are closed for
        // good. stable_partition keeps their order, and the next band searches only [openFrom,
        // end) for areas to grow.
        openFrom = std::size_t(open - areas.begin());
    }
    return areas;
}

void copyArea(const Surface& from, ScreenRect area, Surface& to) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        const std::size_t at = std::size_t(y) * std::size_t(from.width) + std::size_t(area.x);
        // Both frames have one size, so the same offset addresses the area's row in each.
        std::copy_n(from.pixels.begin() + std::ptrdiff_t(at), area.width, to.pixels.begin() + std::ptrdiff_t(at));
    }
}

}  // namespace kol
