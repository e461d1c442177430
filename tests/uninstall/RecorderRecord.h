// RecorderRecord: what the stand-in uninstaller records of how it was started, one line a record.
#pragma once

#include <optional>
#include <string>

// The environment variable that names the log file the recorder appends to.
#define RECORDER_LOG_VARIABLE L"UNINSTALLPELLIMOR_RECORDER_LOG"

struct RecorderRecord {
    unsigned long processId = 0;
    // The process's creation time: the order in which the recorders were started.
    unsigned long long creationTime = 0;
    bool usesShowWindow = false;
    unsigned showWindow = 0;
    std::wstring workingFolder;
    std::wstring image;
    std::wstring commandLine;

    // Tab-separated fields ending in a newline; the command line comes last and may hold anything
    // but a newline.
    std::wstring ToLine() const;
    // The record of a line without its newline, or nothing when it is not one.
    static std::optional<RecorderRecord> FromLine(const std::wstring& line);
};
