// The recorders' scratch folder and their log, read back as records in start order.
#include "RecorderLog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "TestPaths.h"
#include "WaitUntil.h"

namespace {

constexpr DWORD POLL_MS = 50;
constexpr DWORD RECORDS_TIMEOUT_MS = 20000;
// Long enough for a recorder started right after the last one seen to write its record.
constexpr DWORD SETTLE_MS = 1500;
constexpr DWORD RECORDER_END_TIMEOUT_MS = 10000;

std::wstring ReadUtf16File(const std::wstring& path)
{
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    std::copy(bytes.begin(), bytes.begin() + text.size() * sizeof(wchar_t), reinterpret_cast<char*>(text.data()));
    return text;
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
    WaitUntil([&] { return Records().size() >= expectedCount; }, RECORDS_TIMEOUT_MS, POLL_MS);
    Sleep(SETTLE_MS);
    return Records();
}

void RecorderLog::Clear()
{
    WaitForRecordersToEnd();
    DeleteFileW(m_logPath.c_str());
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
