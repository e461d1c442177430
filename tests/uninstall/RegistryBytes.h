// The raw data of registry values as the tests write them: UTF-16 text with or without its
// terminating NUL, 32-bit numbers, and texts of a given length.
#pragma once

#include <windows.h>

#include <string>

// The text's UTF-16 bytes, no terminator.
inline std::string TextBytes(const std::wstring& text)
{
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

// The text's UTF-16 bytes and its terminating NUL, as a string value is stored.
inline std::string StringBytes(const std::wstring& text)
{
    return TextBytes(text) + std::string(sizeof(wchar_t), '\0');
}

inline std::string NumberBytes(DWORD number)
{
    return std::string(reinterpret_cast<const char*>(&number), sizeof number);
}

// A text of this many characters, running through the alphabet so that a cut shows.
inline std::wstring Letters(size_t length)
{
    std::wstring text(length, L'\0');
    for (size_t i = 0; i < length; ++i)
        text[i] = static_cast<wchar_t>(L'a' + i % 26);
    return text;
}
