// Median, minimum and maximum of a series, from a sorted copy.
#include "Statistics.h"

#include <algorithm>

Summary Summarize(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    size_t nMiddle = values.size() / 2;
    double median = values.size() % 2 != 0 ? values[nMiddle] : (values[nMiddle - 1] + values[nMiddle]) / 2;
    return Summary { median, values.front(), values.back() };
}
