// One measured run of a program: started, its dialog awaited, its memory read, its button clicked.
#pragma once

#include <optional>
#include <string>

struct TrialResult {
    double startToDialogMs; // from process creation until the main dialog is visible
    double clickToStartMs; // from the uninstall button's click until the recorder has started
    double peakWorkingSetKb; // just before the click
};

// Runs the executable once, with the recorder registered as the uninstaller; nothing when a step
// did not finish within its time limit, in which case the process has been ended.
std::optional<TrialResult> RunTrial(const std::wstring& executable, const std::wstring& recorderPath);
