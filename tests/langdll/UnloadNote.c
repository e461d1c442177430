/* The code of the language library that notes how it was unloaded: beside itself, in a file named
   after it with ".unload" added, "FreeLibrary" when the program released it, "process exit" when
   it was still loaded as the process ended. */
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD reason, LPVOID reserved)
{
    if (reason != DLL_PROCESS_DETACH)
        return TRUE;
    wchar_t path[MAX_PATH + 8];
    DWORD length = GetModuleFileNameW(hInstance, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return TRUE;
    lstrcatW(path, L".unload");
    /* Windows passes no reserved pointer when FreeLibrary unloads a library, one at process exit. */
    const char* how = reserved == NULL ? "FreeLibrary" : "process exit";
    HANDLE hFile = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return TRUE;
    DWORD written = 0;
    WriteFile(hFile, how, (DWORD)lstrlenA(how), &written, NULL);
    CloseHandle(hFile);
    return TRUE;
}
