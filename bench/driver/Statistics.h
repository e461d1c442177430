// The figures a series of measurements is reported by.
#pragma once

#include <vector>

struct Summary {
    double median;
    double minimum;
    double maximum;
};

// The series must not be empty; the median of an even count is the mean of the middle two.
Summary Summarize(std::vector<double> values);
