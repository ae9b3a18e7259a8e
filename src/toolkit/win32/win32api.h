// Inside the toolkit only: the Win32 headers as the window classes include them. Names of
// the toolkit that the headers define as macros (CreateEvent, GetMessage) are taken back,
// so that they mean the toolkit's in every file, whatever was included first.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>

#undef CreateEvent
#undef GetMessage
