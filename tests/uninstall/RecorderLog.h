// RecorderLog: copies of the stand-in uninstaller in a scratch folder, and the log they append
// to, named in this process's environment so that every program started from here inherits it.
// The folder, its files and the variable go again with the object.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "RecorderRecord.h"

class RecorderLog {
public:
    RecorderLog();
    // Waits, within a bound, for every recorder that has written a record to end.
    ~RecorderLog();
    RecorderLog(const RecorderLog&) = delete;
    RecorderLog& operator=(const RecorderLog&) = delete;

    // Copies the recorder to this path below the scratch folder, making the folders on the way,
    // unless it is there already; returns its full path, or "" when it cannot.
    std::wstring InstallRecorder(const std::wstring& relativePath);
    const std::wstring& Folder() const { return m_folder; }

    // The complete records so far, in the order their recorders were started.
    std::vector<RecorderRecord> Records() const;
    // The records once there are at least as many as expected and no recorder of the folder runs
    // any more, or the bound has passed. Asked once whatever starts recorders has returned (the
    // program has ended, the click's handler is over, the shell has answered), when every recorder
    // there will be has been started, this is every record there will be.
    std::vector<RecorderRecord> RecordsOnceSettled(size_t expectedCount) const;
    // Forgets the records so far, once their recorders have ended.
    void Clear();

private:
    // Whether a process started from an executable below the folder still runs.
    bool AnyRecorderRunning() const;
    void WaitForRecordersToEnd() const;

    std::wstring m_folder;
    std::wstring m_logPath;
};
