// Inside the toolkit only: the record that lets one command reach each handler once.
#pragma once

#include "toolkit/core/weventgenerator.h"

#include <utility>
#include <vector>

struct WEventGenerator::CallRecord {
    std::vector<std::pair<WEventGenerator*, WEventHandler>> called;
};

// Inside the toolkit only: an event raised by the toolkit itself, with the record that
// keeps one command from reaching a handler twice.
struct EventDispatch {
    using CallRecord = WEventGenerator::CallRecord;

    static bool Run(WEventGenerator* generator, WEventID event, WObject* source, WEventData* data,
                    CallRecord* record = nullptr)
    {
        return generator->Dispatch(event, source, data, record);
    }
};
