// Browsing for, checking and remembering the mail client's INI file.
#include "forms/locator/form3.h"

#include "forms/common/formmessage.h"
#include "settings/clientdrives.h"
#include "settings/locatorfile.h"
#include "settings/settingsfolder.h"
#include "toolkit/text/wfilepath.h"
#include "toolkit/widgets/wapplication.h"

namespace {

const char8_t* const kIniFilter[] = {u8"iniファイル(*.ini)", u8"*.ini", nullptr, nullptr};

constexpr FormMessage kInvalidIniLocation =
    Refusal(u8"ファイルが実在しない、\r\n又はファイル名が不適切です。\r\nやり直して下さい。");
constexpr FormMessage kLocatorNotWritten = Refusal(nullptr);

}  // namespace

Form3::Form3() : Form3(SettingsFolder::Current()) {}

Form3::Form3(const WString& settingsFolder) : settings_folder_(settingsFolder) {}

Form3::~Form3() = default;

// Control events. Enter offers its command to cb_2 and then to OKEvent; the toolkit runs
// one handler once per command, so SaveAndClose runs once per key press.
const WEventTableEntry kCb1Events[] = {
    {ClickEvent, WHandler(&Form3::BrowseIniFile)},
    {NullEvent,  nullptr},
};
const WEventTableEntry kCb2Events[] = {
    {ClickEvent, WHandler(&Form3::SaveAndClose)},
    {NullEvent,  nullptr},
};
const WEventTableEntry kCb3Events[] = {
    {ClickEvent, WHandler(&Form3::QuitProgram)},
    {NullEvent,  nullptr},
};
const WEventTableEntry kCommandEvents[] = {
    {OKEvent,     WHandler(&Form3::SaveAndClose)},
    {CancelEvent, WHandler(&Form3::QuitProgram)},
    {NullEvent,   nullptr},
};

ControlEventTables Form3::ControlTables()
{
    return {{cb_1, kCb1Events}, {cb_2, kCb2Events}, {cb_3, kCb3Events}, {this, kCommandEvents}};
}

WString Form3::LocatorFile() const
{
    return settings_folder_ + "mokxxx.ini";
}

bool Form3::BrowseIniFile(WObject*, WEventData*)
{
    const WString drive = WFilePath(settings_folder_).GetDrive();
    const WString locator = LocatorFile();
    recs = new Recs;
    if (recs->Exists(locator) != 0) {
        recs->CreateLocatorFile(locator);
    }
    file_dialog->SetInitialDirectory(IniBrowseStart(drive));
    file_dialog->SetFilter(kIniFilter);
    RefusedHostName refused;
    if (file_dialog->Prompt()) {
        textb_1->SetText(file_dialog->GetFileName(0));
    } else if (file_dialog->GetRefusedName(refused)) {
        ShowRefusedHostName(message_box, refused);
    }
    delete recs;
    recs = nullptr;
    return false;
}

bool Form3::SaveAndClose(WObject*, WEventData*)
{
    const WString locator = LocatorFile();
    if (RefuseUnmappableText(message_box, textb_1, u8"KORIMAIL.iniファイルの位置")) {
        return false;
    }
    switch (SaveIniLocation(locator)) {
    case kSaved:
        Close();
        break;
    case kRefused:
        ShowInvalidIniLocation();
        textb_1->SetText("");
        break;
    default:
        // The path was right; only the disk said no. Keep it so the user can retry.
        ShowLocatorNotWritten(locator);
        break;
    }
    return false;
}

bool Form3::QuitProgram(WObject*, WEventData*)
{
    GetApplication()->Quit(1);
    return false;
}

int Form3::SaveIniLocation(const WString& locatorPath)
{
    const WString text = textb_1->GetText();
    // A Windows path typed here is read through the drives it will be read through later.
    UseDrivesOf(locatorPath, text);
    if (!IsAcceptedIniPath(text)) {
        return kRefused;
    }
    return WriteIniLocation(locatorPath, text) ? kSaved : kNotWritten;
}

void Form3::ShowInvalidIniLocation()
{
    ShowFormMessage(message_box, kInvalidIniLocation);
}

void Form3::ShowLocatorNotWritten(const WString& locatorPath)
{
    ShowFormMessage(message_box, kLocatorNotWritten, WString(u8"設定を書き込めません。\r\n") + locatorPath);
}
