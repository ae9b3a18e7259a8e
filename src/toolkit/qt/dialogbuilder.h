// Inside the toolkit only: builds a form's window and controls from its dialog template.
#pragma once

class FormWidget;
class QWidget;
class WForm;
struct FormPrivate;
struct WDialogTemplate;

// Creates the top-level widget of form with every control of the template, placed in
// pixels of the template's font, and records them in d. owner (may be null) is the window
// the form is placed against and kept above. A modal form blocks the others while shown.
FormWidget* BuildFormWindow(WForm* form, FormPrivate* d, const WDialogTemplate& dialogTemplate, QWidget* owner,
                            bool modal);
