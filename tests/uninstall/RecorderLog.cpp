// The recorders' scratch folder and their log, read back as records in start order.
#include "RecorderLog.h"

#include <tlhelp32.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "TestPaths.h"
#include "WaitUntil.h"

namespace {

constexpr DWORD POLL_MS = 50;
constexpr DWORD RECORDS_TIMEOUT_MS = 20000;
constexpr DWORD RECORDER_END_TIMEOUT_MS = 10000;

std::wstring ReadUtf16File(const std::wstring& path)
{
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    std::copy(bytes.begin(), bytes.begin() + text.size() * sizeof(wchar_t), reinterpret_cast<char*>(text.data()));
    return text;
}

std::wstring ImagePathOf(HANDLE hProcess)
{
    wchar_t path[MAX_PATH * 4] = L"";
    DWORD length = MAX_PATH * 4;
    return QueryFullProcessImageNameW(hProcess, 0, path, &length) ? std::wstring(path, length) : std::wstring();
}

// Whether the path names a file below the folder; Windows compares paths without regard to case.
bool IsBelow(const std::wstring& path, const std::wstring& folder)
{
    int length = static_cast<int>(folder.size());
    return path.size() > folder.size() && path[folder.size()] == L'\\'
        && CompareStringOrdinal(path.c_str(), length, folder.c_str(), length, TRUE) == CSTR_EQUAL;
}

// Whether the process still runs an executable below the folder.
bool RunsFrom(DWORD processId, const std::wstring& folder)
{
    HANDLE hProcess = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, processId);
    if (hProcess == nullptr)
        return false;
    bool runs = WaitForSingleObject(hProcess, 0) == WAIT_TIMEOUT && IsBelow(ImagePathOf(hProcess), folder);
    CloseHandle(hProcess);
    return runs;
}

} // namespace

RecorderLog::RecorderLog()
    : m_folder(testpaths::NewScratchFolder(L"recorders"))
    , m_logPath(m_folder + L"\\recorder.log")
{
    SetEnvironmentVariableW(RECORDER_LOG_VARIABLE, m_logPath.c_str());
}

RecorderLog::~RecorderLog()
{
    WaitForRecordersToEnd();
    SetEnvironmentVariableW(RECORDER_LOG_VARIABLE, nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(m_folder), ignored);
}

std::wstring RecorderLog::InstallRecorder(const std::wstring& relativePath)
{
    std::filesystem::path target = std::filesystem::path(m_folder) / relativePath;
    if (GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES)
        return target.wstring();
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    if (error || !CopyFileW(testpaths::FromUnix(RECORDER_PATH).c_str(), target.c_str(), FALSE))
        return L"";
    return target.wstring();
}

std::vector<RecorderRecord> RecorderLog::Records() const
{
    std::wstring text = ReadUtf16File(m_logPath);
    std::vector<RecorderRecord> records;
    // A line still being written has no newline yet and is left for the next look.
    for (size_t start = 0, end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1)
        if (auto record = RecorderRecord::FromLine(text.substr(start, end - start)))
            records.push_back(*record);
    std::stable_sort(records.begin(), records.end(),
        [](const RecorderRecord& a, const RecorderRecord& b) { return a.creationTime < b.creationTime; });
    return records;
}

std::vector<RecorderRecord> RecorderLog::RecordsOnceSettled(size_t expectedCount) const
{
    // A recorder writes its record and ends: one still running has a record to come.
    WaitUntil([&] { return Records().size() >= expectedCount && !AnyRecorderRunning(); }, RECORDS_TIMEOUT_MS, POLL_MS);
    return Records();
}

void RecorderLog::Clear()
{
    WaitForRecordersToEnd();
    DeleteFileW(m_logPath.c_str());
}

bool RecorderLog::AnyRecorderRunning() const
{
    HANDLE hSnapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (hSnapshot == INVALID_HANDLE_VALUE)
        return false;
    PROCESSENTRY32W entry {};
    entry.dwSize = sizeof entry;
    bool running = false;
    for (BOOL more = Process32FirstW(hSnapshot, &entry); more && !running; more = Process32NextW(hSnapshot, &entry))
        running = RunsFrom(entry.th32ProcessID, m_folder);
    CloseHandle(hSnapshot);
    return running;
}

void RecorderLog::WaitForRecordersToEnd() const
{
    for (const RecorderRecord& record : Records()) {
        // A recorder that has already gone cannot be opened, which is as good as its end.
        if (HANDLE hProcess = OpenProcess(SYNCHRONIZE, FALSE, record.processId)) {
            WaitForSingleObject(hProcess, RECORDER_END_TIMEOUT_MS);
            CloseHandle(hProcess);
        }
    }
}
