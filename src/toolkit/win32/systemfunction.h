// Inside the toolkit only: a function of a system DLL that the program needs only now and
// then (the file dialog, a file drop), looked up at its first use. Linking those DLLs would
// load them, and the DLLs they pull in, at every start: under Wine that costs about half of
// what showing the main form costs.
#pragma once

#include "toolkit/win32/win32api.h"

// Null when the DLL or the function is missing. Only the system folder is searched, never
// the program's own, so a DLL put beside the program cannot stand in.
template <typename Function>
Function SystemFunction(const wchar_t* library, const char* name)
{
    HMODULE module = ::LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name))) : nullptr;
}
