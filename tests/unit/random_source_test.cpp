// The random draws the tests fix: a sequence repeated from its start, and the pick of one of
// k lines that the refusal and the music draw with.
#include <gtest/gtest.h>

#include <vector>

#include "engine/random_source.h"

namespace kol {
namespace {

TEST(SequenceRandom, DrawsItsValuesInOrderAndStartsOverWhenTheyRunOut) {
    SequenceRandom random({0.1, 0.6, 0.3});
    std::vector<double> drawn;
    for (int i = 0; i < 7; ++i) drawn.push_back(random.draw());
    EXPECT_EQ(drawn, (std::vector<double>{0.1, 0.6, 0.3, 0.1, 0.6, 0.3, 0.1}));
}

TEST(SequenceRandom, AnEmptySequenceDrawsZero) {
    SequenceRandom random({});
    EXPECT_EQ(random.draw(), 0.0);
    EXPECT_EQ(random.draw(), 0.0);
}

TEST(RandomPick, OneToKByTheWholePartOfKTimesTheDraw) {
    const struct {
        double draw;
        int k, picked;
    } cases[] = {
        {0.0, 4, 1}, {0.249, 4, 1}, {0.25, 4, 2}, {0.3, 4, 2}, {0.5, 4, 3}, {0.75, 4, 4}, {0.999, 4, 4},
        {1.0, 4, 4},  // a draw of 1 cannot happen; the pick still stays in 1..k
        {0.5, 1, 1},  {0.99, 3, 3},
    };
    for (const auto& c : cases) {
        SequenceRandom random({c.draw});
        EXPECT_EQ(random.pick(c.k), c.picked) << c.draw << " of " << c.k;
    }
}

}  // namespace
}  // namespace kol
