// Start, run and end of the program.
#include "app/applicationclass.h"

#include "forms/main/form1.h"
#include "settings/locatorfile.h"
#include "settings/recs.h"
#include "settings/settingsfolder.h"

#include <memory>
#include <new>

// Wires the application's start, run and end events to its handlers, which build the global
// objects and the main form, run the message loop, and then tear both down in reverse order.
// OnStart aborts start-up with exit code -1 when the main form cannot be made. CreateMainForm and
// DestroyMainForm keep the global main_form pointer in step with the form they own.
const WEventTableEntry kApplicationEvents[] = {
    {StartEvent, WHandler(&ApplicationClass::OnStart)},
    {RunEvent,   WHandler(&ApplicationClass::OnRun)},
    {EndEvent,   WHandler(&ApplicationClass::OnEnd)},
    {NullEvent,  nullptr},
};

ApplicationClass::ApplicationClass() : ApplicationClass(SettingsFolder::Current()) {}

ApplicationClass::ApplicationClass(const WString& settingsFolder) : settings_folder_(settingsFolder)
{
    ConnectEvents(kApplicationEvents, this);
    // Registers a factory that makes a Recs object, not a Recs object itself.
    AddGlobalObject([] { return std::make_unique<Recs>(); });
}

ApplicationClass::~ApplicationClass()
{
    DisconnectEvents(kApplicationEvents, this);
}

bool ApplicationClass::OnStart(WObject*, WEventData* data)
{
    CreateGlobalObjects();
    CreateMainForm(settings_folder_);
    // A null main_form means Form1 could not be allocated or its window could not be loaded;
    // setting abort and exitCode on the start data ends start-up with -1.
    if (main_form == nullptr) {
        auto* start = dynamic_cast<WStartEventData*>(data);
        if (start) {
            start->abort = 1;
            start->exitCode = -1;
        }
    }
    return true;
}

bool ApplicationClass::OnRun(WObject*, WEventData*)
{
    RunMessageLoop();
    return true;
}

bool ApplicationClass::OnEnd(WObject*, WEventData*)
{
    DestroyMainForm();
    DestroyGlobalObjects();
    return true;
}

Form1* CreateMainForm(const WString& settingsFolder)
{
    auto* form = new (std::nothrow) Form1(settingsFolder);
    // main_form is set before the checks, so an allocation failure also leaves it null.
    main_form = form;
    if (form == nullptr) {
        return nullptr;
    }
    // A form whose window fails to load is deleted and main_form is cleared, so both failure cases
    // give callers null.
    if (!form->LoadWindow(nullptr, "ID_Form1")) {
        delete form;
        main_form = nullptr;
        return nullptr;
    }
    return form;
}

void DestroyMainForm()
{
    delete main_form;
    main_form = nullptr;
}
