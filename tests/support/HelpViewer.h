// A stand-in for the Windows Help viewer: a window of the viewer's class in the test process that
// records every help request a program makes and answers it as the test says.
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct HelpRequest {
    HWND caller; // the window the program asked for help from
    std::wstring file; // the help file
    UINT command; // HELP_CONTEXT, HELP_QUIT, ...
    DWORD data; // the context number for HELP_CONTEXT
};

// Wine's WinHelp looks for a top-level window of the class "MS_WINHELP" (and starts its own
// viewer only when there is none), hands it the request as WM_COPYDATA and returns the window's
// answer: a viewer that answers 0 makes WinHelp fail, as a viewer that cannot open the file does.
class HelpViewer {
public:
    enum class Answer { Accept, Refuse };

    explicit HelpViewer(Answer answer = Answer::Accept);
    ~HelpViewer();
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    bool Started() const { return m_hWnd != nullptr; }
    // How the requests that come from now on are answered.
    void SetAnswer(Answer answer) { m_answer = answer; }
    // The requests received so far, oldest first.
    std::vector<HelpRequest> Requests() const;
    // Waits until at least count requests have arrived; FALSE when they have not within the timeout.
    bool WaitForRequests(size_t count, DWORD timeoutMs = 20000) const;

private:
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Run(HANDLE hCreated);
    LRESULT Receive(HWND hCaller, const COPYDATASTRUCT* pData);

    std::atomic<Answer> m_answer;
    HWND m_hWnd = nullptr;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<HelpRequest> m_requests;
};
