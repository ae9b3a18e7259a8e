// The program's application object: creates the main form at start, runs until it closes,
// and tears everything down at the end.
#pragma once

#include "toolkit/text/wstring.h"
#include "toolkit/widgets/wexeapplication.h"

class Form1;

class ApplicationClass : public WExeApplication {
public:
    // settingsFolder holds the settings and header lists; by default SettingsFolder::Current().
    ApplicationClass();
    explicit ApplicationClass(const WString& settingsFolder);
    ~ApplicationClass() override;

    bool OnStart(WObject* source, WEventData* data);
    bool OnRun(WObject* source, WEventData* data);
    bool OnEnd(WObject* source, WEventData* data);

private:
    WString settings_folder_;
};

// Makes the one main form from "ID_Form1"; null, with main_form null, when it cannot be made.
Form1* CreateMainForm(const WString& settingsFolder);
// Destroys the main form, if there is one, and clears main_form.
void DestroyMainForm();
