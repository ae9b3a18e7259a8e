// Event identifiers, event data records and the rows of the event tables that forms connect.
#pragma once

#include "toolkit/files/hostpath.h"
#include "toolkit/text/wstring.h"

#include <cstdint>
#include <optional>
#include <vector>

class WObject;
class WEventGenerator;

// Index of the event's name in the toolkit's event name table; only the events the
// program takes part in are listed.
enum WEventID : std::int32_t {
    ActivateEvent = 2,  // a form became the active window, at its first showing or coming back
    LostFocusEvent = 5,
    ChangeEvent = 9,  // a text box's text changed, typed or set by the program
    KeyDownEvent = 15,  // a list view's key the control does not use itself (WKeyEventData)
    NullEvent = 28,  // never raised; ends an event table
    ClickEvent = 30,
    SelectEvent = 41,
    StartEvent = 57,
    RunEvent = 58,
    EndEvent = 59,
    OKEvent = 64,
    CancelEvent = 65,
    DropFileEvent = 81,
    CloseEvent = 84,
    CreateEvent = 87,
    DestroyEvent = 88,
};

// Data of an event; events without data of their own pass a plain WEventData.
struct WEventData {
    virtual ~WEventData() = default;
};

// StartEvent: a handler that cannot start the program sets abort and an exit code.
struct WStartEventData : WEventData {
    int abort = 0;
    int exitCode = 0;
};

// DropFileEvent: where the files were dropped (client coordinates of the control) and
// their full path names as code page 932 text, in the order the desktop listed them, up to
// the first name the program cannot take (HostPath::ToWString); that one is in refused. Valid only while the
// handlers run.
struct WDropFileEventData : WEventData {
    int x = 0;
    int y = 0;
    int count = 0;
    std::vector<WString> fileNames;
    std::optional<RefusedHostName> refused;
};

// KeyDownEvent: the key, by its Windows virtual-key code on every platform.
struct WKeyEventData : WEventData {
    static constexpr int kDelete = 0x2E;
    int key = 0;
};

// A handler is a member function of the target: (source, data) -> consumed.
using WEventHandler = bool (WEventGenerator::*)(WObject* source, WEventData* data);

// One row of an event table. A row with NullEvent or without handler ends the table.
struct WEventTableEntry {
    WEventID event;
    WEventHandler handler;
    WEventGenerator* target = nullptr;  // null: the target given when the table is connected
};
