// Prints the table in fixed columns, so that it reads the same on a console and in the README.
#include "Report.h"

#include <cstdio>

// Widths match PrintFigure's rows: 42 for the figure's name, 28 for each product (8 + 1 + 9 + 1 +
// 9), and 6 for the ratio.
void PrintTableHead(int nRuns)
{
    printf("%d runs of each, alternating, in rounds without and with the other products\n\n", nRuns);
    printf("%-42s | %28s | %28s | %6s\n", "figure", "UninstallPellimor", "plain Win32 baseline", "ratio");
    printf("%-42s | %8s %9s %9s | %8s %9s %9s | %6s\n", "", "median", "min", "max", "median", "min", "max", "");
    // The rule spans a whole row with its three " | " separators: 42 + 3 + 28 + 3 + 28 + 3 + 6 =
    // 113 dashes.
    printf("%s\n", std::string(42 + 3 + 28 + 3 + 28 + 3 + 6, '-').c_str());
}

void PrintFigure(const char* pszFigure, const Summary& program, const Summary& baseline)
{
    // The last column divides the program's median by the baseline's; medians of 30.0 and 20.0
    // print 1.50.
    printf("%-42s | %8.1f %9.1f %9.1f | %8.1f %9.1f %9.1f | %6.2f\n", pszFigure, program.median, program.minimum,
        program.maximum, baseline.median, baseline.minimum, baseline.maximum, program.median / baseline.median);
}

void PrintSize(const char* pszFigure, long long programBytes, long long baselineBytes)
{
    // A size is one number, so it fills the product's whole 28-wide column with no median, min or
    // max.
    printf("%-42s | %28lld | %28lld | %6.2f\n", pszFigure, programBytes, baselineBytes,
        static_cast<double>(programBytes) / static_cast<double>(baselineBytes));
}

bool CheckRatio(const char* pszTarget, double measured, double reference, const char* pszReference, double maxRatio)
{
    // The limit is inclusive: measured 45 against reference 30 gives 1.50, which passes a maxRatio
    // of 1.50.
    double ratio = measured / reference;
    bool bPassed = ratio <= maxRatio;
    printf(
        "%s  %s: %.2f times %s (at most %.2f)\n", bPassed ? "PASS" : "MISS", pszTarget, ratio, pszReference, maxRatio);
    return bPassed;
}

bool CheckCondition(const char* pszTarget, bool bMet, const std::string& detail)
{
    printf("%s  %s: %s\n", bMet ? "PASS" : "MISS", pszTarget, detail.c_str());
    return bMet;
}
