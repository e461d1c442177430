// Loads the probe into the program with a remote LoadLibraryW and reads the report it writes.
#include "Probe.h"

#include <cstdio>
#include <cwchar>

#include "TestPaths.h"
#include "WaitUntil.h"

namespace {

// This one bound covers both the remote load and the wait for the report to appear.
constexpr DWORD PROBE_TIMEOUT_MS = 15000;

// The process id in the name is rebuilt by the probe from inside the program, so both sides meet
// at the same path in the temp folder.
std::wstring TempFile(const std::wstring& kind, DWORD processId)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    return std::wstring(temp) + L"uninstallpellimor-probe-" + kind + L"-" + std::to_wstring(processId) + L".txt";
}

void WriteRequest(const std::wstring& path, HWND hWnd, const std::wstring& iconModule)
{
    if (FILE* request = _wfopen(path.c_str(), L"w")) {
        // The request has two lines, the window handle as a decimal number and then the module
        // name, which may be empty; the probe reads them back with matching formats.
        std::fwprintf(request, L"%llu\n%ls\n", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(hWnd)),
            iconModule.c_str());
        std::fclose(request);
    }
}

bool LoadProbeInto(HANDLE hProcess)
{
    std::wstring probe = testpaths::Probe();
    // The size includes the terminating null, so LoadLibraryW gets a whole string in the other
    // process.
    SIZE_T size = (probe.size() + 1) * sizeof(wchar_t);
    void* remote = VirtualAllocEx(hProcess, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (remote == nullptr || !WriteProcessMemory(hProcess, remote, probe.c_str(), size, nullptr))
        return false;
    // kernel32 is mapped at the same address in every process of the prefix.
    auto loadLibrary = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW")));
    // The remote thread starts at LoadLibraryW with the copied path as its argument, so loading
    // the probe runs its DllMain inside the program.
    HANDLE hThread = CreateRemoteThread(hProcess, nullptr, 0, loadLibrary, remote, 0, nullptr);
    if (hThread == nullptr)
        return false;
    // This wait covers only the load; the probe's own thread writes the report afterwards, and
    // ReadReport waits for that.
    WaitForSingleObject(hThread, PROBE_TIMEOUT_MS);
    CloseHandle(hThread);
    return true;
}

std::optional<ProbeReport> ReadReport(const std::wstring& path)
{
    // The probe renames a finished report into place, so a report that can be opened is whole.
    FILE* input = nullptr;
    if (!WaitUntil([&] { return (input = _wfopen(path.c_str(), L"r")) != nullptr; }, PROBE_TIMEOUT_MS))
        return std::nullopt;
    ProbeReport report;
    char buffer[1024];
    while (std::fgets(buffer, sizeof buffer, input) != nullptr) {
        std::string line(buffer);
        // Trailing CR and LF are stripped; a line without '=' is ignored, and a repeated key keeps
        // its last value.
        line.erase(line.find_last_not_of("\r\n") + 1);
        size_t equals = line.find('=');
        if (equals != std::string::npos)
            report.values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    std::fclose(input);
    // The report is deleted once read, so the next probe of this process starts without one.
    DeleteFileW(path.c_str());
    return report;
}

} // namespace

std::string ProbeReport::Get(const std::string& key) const
{
    auto found = values.find(key);
    return found != values.end() ? found->second : std::string();
}

std::optional<ProbeReport> ProbeWindow(const ProgramRun& run, HWND hWnd, const std::wstring& iconModule)
{
    std::wstring requestPath = TempFile(L"request", run.ProcessId());
    std::wstring reportPath = TempFile(L"report", run.ProcessId());
    // A report left over for the same process id is removed first; otherwise ReadReport could open
    // the old one at once.
    DeleteFileW(reportPath.c_str());
    WriteRequest(requestPath, hWnd, iconModule);
    if (!LoadProbeInto(run.Process()))
        return std::nullopt;
    return ReadReport(reportPath);
}
