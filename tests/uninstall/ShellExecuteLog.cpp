// Replacing ShellExecuteW in the test program's import table with a recorder.
#include "ShellExecuteLog.h"

#include <mutex>

namespace {

std::mutex startsLock;
DWORD recordedThread = 0;
std::vector<ShellStart> starts;
void* originalShellExecute = nullptr;

std::optional<std::wstring> TextOf(LPCWSTR text)
{
    return text != nullptr ? std::optional<std::wstring>(text) : std::nullopt;
}

HINSTANCE WINAPI RecordShellExecute(
    HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, INT showCommand)
{
    if (GetCurrentThreadId() == recordedThread) {
        std::lock_guard<std::mutex> guard(startsLock);
        starts.push_back({ owner, TextOf(verb), TextOf(file), TextOf(parameters), TextOf(directory), showCommand });
    }
    return reinterpret_cast<decltype(&::ShellExecuteW)>(originalShellExecute)(
        owner, verb, file, parameters, directory, showCommand);
}

// Clears the log for the thread before the hook goes in, so that no start of a former log shows.
void* StartRecording(DWORD threadId)
{
    std::lock_guard<std::mutex> guard(startsLock);
    starts.clear();
    recordedThread = threadId;
    return reinterpret_cast<void*>(&RecordShellExecute);
}

} // namespace

ShellExecuteLog::ShellExecuteLog(DWORD threadId)
    : m_hook("shell32.dll", "ShellExecuteW", StartRecording(threadId))
{
    originalShellExecute = m_hook.Original();
}

ShellExecuteLog::~ShellExecuteLog()
{
    std::lock_guard<std::mutex> guard(startsLock);
    recordedThread = 0;
}

std::vector<ShellStart> ShellExecuteLog::Starts() const
{
    std::lock_guard<std::mutex> guard(startsLock);
    return starts;
}
