// The benchmark's printed table and its targets, each marked PASS or MISS.
#pragma once

#include <string>

#include "Statistics.h"

// One line of the table: the program's and the baseline's figures and the ratio of the medians.
void PrintFigure(const char* pszFigure, const Summary& program, const Summary& baseline);
void PrintSize(const char* pszFigure, long long programBytes, long long baselineBytes);
void PrintTableHead(int nRuns);

// Prints the verdict on one target and returns whether it passed.
bool CheckRatio(const char* pszTarget, double measured, double reference, const char* pszReference, double maxRatio);
bool CheckCondition(const char* pszTarget, bool bMet, const std::string& detail);
