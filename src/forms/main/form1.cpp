// The main form's life: creation, start-up, the event map, closing.
#include "forms/main/form1.h"

#include "forms/locator/form3.h"
#include "forms/main/target.h"
#include "settings/clientdrives.h"
#include "settings/locatorfile.h"
#include "toolkit/files/processservices.h"
#include "settings/settingsfolder.h"
#include "toolkit/widgets/wapplication.h"

#include <initializer_list>


Form1* main_form = nullptr;

Form1::Form1() : Form1(SettingsFolder::Current()) {}

Form1::Form1(const WString& settingsFolder) : settings_folder_(settingsFolder) {}

Form1::~Form1()
{
    // A form deleted with its window still open (the program quit before the form was
    // closed) destroys the window first, so its components go with it; only this class can
    // still answer for the control tables the destruction unbinds.
    if (HasWindow()) {
        Destroy();
    }
}

// The event map of the controls.
const WEventTableEntry kHeaderBoxEvents[] = {
    {CreateEvent,    WHandler(&Form1::FillHeaderBox)},
    {DropFileEvent,  WHandler(&Form1::DropMailFile)},
    {LostFocusEvent, WHandler(&Form1::ApplySendTargetRule)},
    {SelectEvent,    WHandler(&Form1::CopyHeaderValue)},
    {NullEvent,      nullptr},
};
const WEventTableEntry kTargetCheckEvents[] = {
    {ClickEvent, WHandler(&Form1::ToggleTarget)},
    {NullEvent,  nullptr},
};
const WEventTableEntry kBrowseEvents[] = {
    {ClickEvent, WHandler(&Form1::BrowseTarget)},
    {NullEvent,  nullptr},
};
const WEventTableEntry kDeleteEvents[] = {
    {ClickEvent, WHandler(&Form1::DeleteRegistration)},
    {NullEvent,  nullptr},
};
const WEventTableEntry kRegisterEvents[] = {
    {ClickEvent, WHandler(&Form1::RegisterRule)},
    {NullEvent,  nullptr},
};
const WEventTableEntry kCloseEvents[] = {
    {ClickEvent, WHandler(&Form1::RequestClose)},
    {NullEvent,  nullptr},
};
const WEventTableEntry kClearEvents[] = {
    {ClickEvent, WHandler(&Form1::ClearForm)},
    {NullEvent,  nullptr},
};
const WEventTableEntry kSettingsEvents[] = {
    {ClickEvent, WHandler(&Form1::EditHeaderLists)},
    {NullEvent,  nullptr},
};
const WEventTableEntry kRuleListEvents[] = {
    {ClickEvent, WHandler(&Form1::OpenRuleList)},
    {NullEvent,  nullptr},
};
// A path typed or chosen, or the form back at the front after the user was elsewhere:
// whatever the files said before may have changed.
const WEventTableEntry kPathBoxEvents[] = {
    {ChangeEvent, WHandler(&Form1::LookAtFilesAgain)},
    {NullEvent,   nullptr},
};
const WEventTableEntry kActivateEvents[] = {
    {ActivateEvent, WHandler(&Form1::LookAtFilesAgain)},
    {ActivateEvent, WHandler(&Form1::UpdatePreview)},
    {NullEvent,     nullptr},
};
// Connected after the tables above, so the preview follows what their handlers did.
const WEventTableEntry kPreviewEvents[] = {
    {ChangeEvent,    WHandler(&Form1::UpdatePreview)},
    {ClickEvent,     WHandler(&Form1::UpdatePreview)},
    {SelectEvent,    WHandler(&Form1::UpdatePreview)},
    {DropFileEvent,  WHandler(&Form1::UpdatePreview)},
    {LostFocusEvent, WHandler(&Form1::UpdatePreview)},
    {NullEvent,      nullptr},
};

ControlEventTables Form1::ControlTables()
{
    ControlEventTables tables = {
        {combo_1, kHeaderBoxEvents},
        {cb_1, kRegisterEvents},
        {cb_6, kCloseEvents},
        {cb_7, kClearEvents},
        {cb_12, kSettingsEvents},
        {cb_13, kRuleListEvents},
    };
    for (const Target& target : kTargets) {
        tables.emplace_back(this->*target.checkbox, kTargetCheckEvents);
        tables.emplace_back(this->*target.path_box, kPathBoxEvents);
        tables.emplace_back(this->*target.browse_button, kBrowseEvents);
        tables.emplace_back(this->*target.delete_button, kDeleteEvents);
    }
    tables.emplace_back(this, kActivateEvents);
    // Every control that shapes the rule or opens and closes a target; not "終了".
    for (WWindow* control : std::initializer_list<WWindow*>{combo_1, textb_1, cb_1, cb_7, cb_12}) {
        tables.emplace_back(control, kPreviewEvents);
    }
    for (const Target& target : kTargets) {
        tables.emplace_back(this->*target.checkbox, kPreviewEvents);
        tables.emplace_back(this->*target.path_box, kPreviewEvents);
        tables.emplace_back(this->*target.delete_button, kPreviewEvents);
    }
    return tables;
}

int Form1::TargetOf(const WObject* control) const
{
    for (int n = 1; n <= 4; ++n) {
        const Target& row = TargetRow(n);
        if (control == this->*row.checkbox || control == this->*row.path_box ||
            control == this->*row.browse_button || control == this->*row.delete_button) {
            return n;
        }
    }
    return 0;
}

bool Form1::OnCreate(WObject*, WEventData*)
{
    CreateComponents();
    InitializeMainForm();
    // After the start-up routine, so that a mail named on the command line is already in.
    WEventData data;
    combo_1->TriggerEvent(CreateEvent, combo_1, &data);
    UpdatePreview(this, &data);
    return false;
}

bool Form1::InitializeMainForm()
{
    for (int n = 1; n <= 4; ++n) {
        registered_text[n] = "";
        registered_definition_file[n] = "";
    }
    mail_headers_loaded = 0;
    for (const Target& target : kTargets) {
        (this->*target.path_box)->Enable(false);
        (this->*target.browse_button)->Enable(false);
        (this->*target.delete_button)->Enable(false);
    }
    send_registered = 0;
    mail_file = ProcessServices::GetCommandArguments();

    const WString locator = settings_folder_ + "mokxxx.ini";
    recs = new Recs;
    const bool locator_missing = recs->Exists(locator) != 0;
    ini_path = ReadIniLocation(locator);
    UseDrivesOf(locator, ini_path);
    const bool ini_missing = recs->Exists(ini_path) != 0;
    delete recs;
    recs = nullptr;

    if (locator_missing || ini_missing) {
        // Whatever the dialog ends with, start-up goes on with what the locator says now.
        Form3 form3(settings_folder_);
        form3.LoadWindow(this, "ID_Form3");
        ini_path = ReadIniLocation(locator);
        UseDrivesOf(locator, ini_path);
    }

    if (IsMailFileExtension(WFilePath(mail_file).GetExtension())) {
        LoadHeadersFromMailFile();
    }
    return false;
}

bool Form1::OnClose(WObject*, WEventData*)
{
    if (DefaultClose() && this == main_form) {
        GetApplication()->Quit(0);
    }
    return true;
}

bool Form1::RequestClose(WObject*, WEventData*)
{
    Close();
    return false;
}
