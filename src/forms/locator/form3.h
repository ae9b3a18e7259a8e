// The dialog that asks where the mail client's INI file is and remembers the answer.
#pragma once

#include "forms/locator/form3_base.h"
#include "settings/recs.h"

class Form3 : public __Form3_Base {
public:
    // settingsFolder holds the locator file; by default SettingsFolder::Current().
    Form3();
    explicit Form3(const WString& settingsFolder);
    ~Form3() override;

    // The outcomes of SaveIniLocation.
    static constexpr int kSaved = 1;
    static constexpr int kRefused = 0;     // the path fails the acceptance rule
    static constexpr int kNotWritten = -1;  // accepted, but the locator file could not be written

    // Checks the text box's path by the acceptance rule and stores it in the locator file.
    int SaveIniLocation(const WString& locatorPath);
    void ShowInvalidIniLocation();

    // Handlers; each reports its event as not consumed.
    bool BrowseIniFile(WObject* source, WEventData* data);
    bool SaveAndClose(WObject* source, WEventData* data);
    bool QuitProgram(WObject* source, WEventData* data);

protected:
    ControlEventTables ControlTables() override;

private:
    WString LocatorFile() const;
    void ShowLocatorNotWritten(const WString& locatorPath);

    Recs* recs = nullptr;
    WString settings_folder_;
};
