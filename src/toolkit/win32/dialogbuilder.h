// Inside the toolkit only: a form's window made from its dialog template as an in-memory
// extended dialog template, so the dialog manager turns dialog units into pixels of the
// form's font as it does for any dialog.
#pragma once

#include "toolkit/win32/win32api.h"

#include <cstdint>
#include <vector>

class WForm;
struct FormPrivate;
struct WDialogTemplate;

class DialogBuilder {
public:
    // The bytes of the extended dialog template (DLGTEMPLATEEX and its DLGITEMTEMPLATEEX
    // items) for the template, in the given face.
    static std::vector<std::uint8_t> Build(const WDialogTemplate& dialogTemplate, const wchar_t* face);
    // Creates the form's window, hidden, owned by owner (may be null), and records its
    // controls in d. Null when the system refused it.
    static HWND CreateFormWindow(WForm* form, FormPrivate* d, const WDialogTemplate& dialogTemplate, HWND owner);
};
