// The help viewer's stand-in: its window, its own message loop, and the reading of WinHelp's
// request block.
#include "HelpViewer.h"

#include "WaitUntil.h"

namespace {

// WinHelp finds the viewer by this class name, so the window must be registered under exactly this
// name.
constexpr wchar_t VIEWER_CLASS[] = L"MS_WINHELP";
// What WinHelp puts in COPYDATASTRUCT::dwData to mark a help request.
constexpr ULONG_PTR WINHELP_REQUEST_MARK = 0xA1DE505;

// The request block of Windows Help: the file name and the extra data follow at their offsets.
#pragma pack(push, 1)
struct WinHelpBlock {
    // Packing to one byte puts the fields at the block's byte offsets, 2+2+4+4+2+2 = 16 bytes in
    // all, which Receive checks cbData against before reading.
    WORD size;
    WORD command;
    LONG data;
    LONG reserved;
    WORD ofsFilename;
    WORD ofsData;
};
#pragma pack(pop)

// The offsets count from the start of the copied data; an offset of zero, or one at or past
// cbData, gives an empty name.
std::wstring FileNameOf(const COPYDATASTRUCT* pData, const WinHelpBlock* pBlock)
{
    if (pBlock->ofsFilename == 0 || pBlock->ofsFilename >= pData->cbData)
        return std::wstring();
    const char* name = static_cast<const char*>(pData->lpData) + pBlock->ofsFilename;
    // strnlen stops at the end of the copied data, so a name without a terminator ends at the
    // buffer's end: with cbData 20 and offset 16, at most 4 bytes are read.
    int nameLength = static_cast<int>(strnlen(name, pData->cbData - pBlock->ofsFilename));
    // The first call measures the wide length and the second converts into a string of exactly
    // that size, using the ANSI code page.
    std::wstring file(MultiByteToWideChar(CP_ACP, 0, name, nameLength, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_ACP, 0, name, nameLength, file.data(), static_cast<int>(file.size()));
    return file;
}

} // namespace

HelpViewer::HelpViewer(Answer answer)
    : m_answer(answer)
{
    // This manual-reset event is set by Run once the window exists or has failed to be made; the
    // constructor waits at most 10 s for it, and Started() tells which case happened.
    HANDLE hCreated = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    m_thread = std::thread(&HelpViewer::Run, this, hCreated);
    WaitForSingleObject(hCreated, 10000);
    CloseHandle(hCreated);
}

HelpViewer::~HelpViewer()
{
    // With a window, WM_CLOSE goes through DefWindowProc to WM_DESTROY, whose quit message ends
    // Run's loop, so the join can return.
    if (m_hWnd != nullptr)
        PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
    m_thread.join();
}

void HelpViewer::Run(HANDLE hCreated)
{
    WNDCLASSW viewerClass {};
    viewerClass.lpfnWndProc = &WindowProc;
    viewerClass.hInstance = GetModuleHandleW(nullptr);
    viewerClass.lpszClassName = VIEWER_CLASS;
    RegisterClassW(&viewerClass);
    // Hidden, but top-level: a message-only window is not found by WinHelp.
    HWND hWnd = CreateWindowExW(0, VIEWER_CLASS, L"Help viewer stand-in", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
        viewerClass.hInstance, this);
    // The handle is stored before the event is signalled, so the constructor sees it once its wait
    // ends.
    m_hWnd = hWnd;
    SetEvent(hCreated);
    if (hWnd == nullptr)
        return;
    MSG msg;
    // GetMessageW returns -1 on error and 0 on WM_QUIT, and the > 0 test stops the loop on both.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchMessageW(&msg);
    // The class is unregistered once the loop ends, so a later viewer can register it again.
    UnregisterClassW(VIEWER_CLASS, viewerClass.hInstance);
}

LRESULT CALLBACK HelpViewer::WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // lpCreateParams carries the HelpViewer passed to CreateWindowExW; storing it here makes it
    // available to every later message, while earlier messages find null and only reach
    // DefWindowProcW.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* viewer = reinterpret_cast<HelpViewer*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    switch (message) {
    case WM_COPYDATA:
        // The sender's window comes in wParam; the copied data is valid only during this call, so
        // Receive copies out what it keeps.
        return viewer->Receive(reinterpret_cast<HWND>(wParam), reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(hWnd, message, wParam, lParam);
    }
}

LRESULT HelpViewer::Receive(HWND hCaller, const COPYDATASTRUCT* pData)
{
    // Anything that is not a whole request block carrying WinHelp's mark is answered 0 and is not
    // recorded.
    if (pData == nullptr || pData->dwData != WINHELP_REQUEST_MARK || pData->cbData < sizeof(WinHelpBlock))
        return 0;
    const auto* pBlock = static_cast<const WinHelpBlock*>(pData->lpData);
    // The request is built outside the lock; only the push is guarded, because Requests copies the
    // vector from the test's thread.
    HelpRequest request { hCaller, FileNameOf(pData, pBlock), pBlock->command, static_cast<DWORD>(pBlock->data) };
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(request);
    }
    // The answer is read when each request arrives, so SetAnswer changes only later requests;
    // WinHelp passes this value back to its caller.
    return m_answer == Answer::Accept ? TRUE : FALSE;
}

std::vector<HelpRequest> HelpViewer::Requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

bool HelpViewer::WaitForRequests(size_t count, DWORD timeoutMs) const
{
    // Each poll copies the list under the lock, and the wait succeeds as soon as count or more
    // requests are there.
    return WaitUntil([&] { return Requests().size() >= count; }, timeoutMs);
}
