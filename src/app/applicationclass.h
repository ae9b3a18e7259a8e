// The program's application object: creates the main form at start, runs until it closes,
// and tears everything down at the end.
#pragma once

#include "toolkit/text/wstring.h"
#include "toolkit/windows/wexeapplication.h"

class Form1;

class ApplicationClass : public WExeApplication {
public:
    // programDirectory holds the program's own files; by default the executable's folder.
    ApplicationClass();
    explicit ApplicationClass(const WString& programDirectory);
    ~ApplicationClass() override;

    bool OnStart(WObject* source, WEventData* data);
    bool OnRun(WObject* source, WEventData* data);
    bool OnEnd(WObject* source, WEventData* data);

private:
    WString program_directory_;
};

// Makes the one main form from "ID_Form1"; null, with main_form null, when it cannot be made.
Form1* CreateMainForm(const WString& programDirectory);
// Destroys the main form, if there is one, and clears main_form.
void DestroyMainForm();
