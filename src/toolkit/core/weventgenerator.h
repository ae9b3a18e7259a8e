// Objects that raise events: per-object handler lists filled from event tables.
#pragma once

#include "toolkit/core/wevent.h"
#include "toolkit/core/wobject.h"

#include <memory>
#include <type_traits>

class WEventGenerator : public WObject {
public:
    WEventGenerator();
    ~WEventGenerator() override;
    WEventGenerator(const WEventGenerator&) = delete;
    WEventGenerator& operator=(const WEventGenerator&) = delete;

    // Adds the handlers of table, up to its end row, behind those already connected. Rows
    // without a target of their own call target; with target null they call this object.
    bool ConnectEvents(const WEventTableEntry* table, WEventGenerator* target = nullptr);
    // Removes what ConnectEvents made from the same table and target; false when nothing
    // was connected from it.
    bool DisconnectEvents(const WEventTableEntry* table, WEventGenerator* target = nullptr);

    // Calls the handlers of event in connection order until one returns true; returns
    // whether one did. The toolkit's own default processing is not run. source null means
    // this object; data may be null.
    virtual bool TriggerEvent(WEventID event, WObject* source = nullptr, WEventData* data = nullptr);

private:
    friend struct ToolkitAccess;
    friend struct EventDispatch;
    struct Connections;
    struct CallRecord;

    // Dispatch behind TriggerEvent. With a record, handlers already listed in it are
    // skipped and those called are added: one command offered to several steps reaches
    // each handler once.
    bool Dispatch(WEventID event, WObject* source, WEventData* data, CallRecord* record);

    std::unique_ptr<Connections> connections_;
};

// Turns a member function of a form into a table entry's handler:
//     { ClickEvent, WHandler(&Form1::OnRegister) },
template <class Target>
constexpr WEventHandler WHandler(bool (Target::*handler)(WObject*, WEventData*))
{
    static_assert(std::is_base_of_v<WEventGenerator, Target>, "handlers belong to event generators");
    return static_cast<WEventHandler>(handler);
}
