// Which cell of a view lies under the pointer.
#include "tools/fields/ViewCells.h"

#include <gtest/gtest.h>

namespace tintory {
namespace {

// The palette view has 32 columns and 8 rows, and the index is 32 x row + column. At (100, 50) the
// column is 100 / 16.25 = 6 and the row 50 / 23.75 = 2, which gives 70.
TEST(PaletteIndexAt, FindsTheCellUnderThePointer) {
    struct Case {
        double x, y;
        int column, row, index;
    };
    // A 520 x 190 view: cells 16.25 x 23.75.
    const Case cases[] = {
        {0, 0, 0, 0, 0},     {16.24, 23.74, 0, 0, 0},
        {16.25, 0, 1, 0, 1}, {519.9, 189.9, 31, 7, 255},
        {100, 50, 6, 2, 70}, {0.5, 23.75, 0, 1, 32},
    };
    for (const Case& c : cases) {
        const auto cell = PaletteIndexAt(c.x, c.y, 520, 190);
        // Stops here when there is no cell, because the lines below dereference the result.
        ASSERT_TRUE(cell) << c.x << ", " << c.y;
        EXPECT_EQ(cell->column, c.column) << c.x << ", " << c.y;
        EXPECT_EQ(cell->row, c.row) << c.x << ", " << c.y;
        EXPECT_EQ(cell->index, c.index) << c.x << ", " << c.y;
    }
}

// The right and bottom edges lie outside: x = 520 would be column 32. Slightly negative positions
// must not be cut off to column or row 0.
TEST(PaletteIndexAt, PositionsBeyondTheCellsHaveNoEntry) {
    // Dragging out of the view must never reach an entry outside 0..255.
    const std::pair<double, double> outside[] = {{520, 0},   {0, 190},   {-0.1, 10},
                                                 {10, -0.1}, {1e9, 1e9}, {-1e9, 5}};
    for (auto [x, y] : outside)
        EXPECT_FALSE(PaletteIndexAt(x, y, 520, 190)) << x << ", " << y;
    EXPECT_FALSE(PaletteIndexAt(0, 0, 0, 190)) << "a view of width 0 has no cells";
    EXPECT_FALSE(PaletteIndexAt(0, 0, 520, 0)) << "a view of height 0 has no cells";
}

// Here 256 colours run across and 32 lights down.
TEST(ColorMapCellAt, FindsTheCellOrNothing) {
    // A 580 x 190 view: cells 2.265625 x 5.9375.
    const auto first = ColorMapCellAt(0, 0, 580, 190);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->colour, 0);
    EXPECT_EQ(first->light, 0);
    // One pixel past the cell's corner keeps the position clear of the border with its neighbours.
    const auto middle = ColorMapCellAt(2.265625 * 100 + 1, 5.9375 * 16 + 1, 580, 190);
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->colour, 100);
    EXPECT_EQ(middle->light, 16);
    const auto last = ColorMapCellAt(579.99, 189.99, 580, 190);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->colour, 255);
    EXPECT_EQ(last->light, 31);
    const std::pair<double, double> outside[] = {{580, 0}, {0, 190}, {-1, 0}, {0, -0.5}};
    for (auto [x, y] : outside)
        EXPECT_FALSE(ColorMapCellAt(x, y, 580, 190)) << x << ", " << y;
}

} // namespace
} // namespace tintory
