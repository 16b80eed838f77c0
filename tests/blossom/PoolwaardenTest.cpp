#include <gtest/gtest.h>

#include <vector>

#include "blossom/Poolwaarden.h"

// A domain of one value (every knot of it equal) has no interval: the curve
// has no point there, and no coefficient before the first is read.
TEST(Poolwaarden, LeegDomeinHeeftGeenIntervalEnGeenPunt)
{
    const std::vector<double> t = {1, 1, 1, 1, 1, 1, 1, 2};
    const std::vector<double> c = {1, 2, 3, 4, 5};
    EXPECT_EQ(domeininterval(t, 3, 5, 1.0), -1);
    EXPECT_EQ(krommewaarde(t, 3, c, 1.0), 0.0);
    const std::vector<double> met_domein = {0, 0, 0, 1, 2, 2, 2, 2};
    EXPECT_EQ(domeininterval(met_domein, 3, 5, 2.0), 3);
    EXPECT_NEAR(krommewaarde(met_domein, 3, c, 0.0), 1.0, 1e-12);
}
