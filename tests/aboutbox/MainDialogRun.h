// MainDialogRun: a run of the real program with its main dialog up, over which a test opens the
// About box by real input and reads it from outside.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "SystemMenu.h"

class MainDialogRun : public testing::Test {
protected:
    void SetUp() override;

    // Chooses About in the main dialog's system menu; returns the box once it shows, or null.
    HWND OpenAboutBox(MenuInput input);
    // The box is centred over the main dialog, which it disables, and shows the program's icon,
    // its two lines and "OK" focused as the default button.
    void ExpectAboutBoxOverDisabledMainDialog(HWND hAbout);
    // The box has gone and left the main dialog open, enabled and active.
    void ExpectBackToMainDialog(HWND hAbout);
    // Esc, pressed on the main dialog, ends the program.
    void ExpectMainDialogEnds();

    ProgramRun m_run;
    HWND m_hMain = nullptr;
};
