// SPDX-License-Identifier: MIT
#pragma once

// Small statistics shared by the benchmark reporters.

#include <algorithm>
#include <cmath>
#include <vector>

// The middle value, or the mean of the two middle ones; NaN for no values.
inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    if (n == 0)
        return NAN;
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}
