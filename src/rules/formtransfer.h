// Whether a row of the list can go to the main form as it is: the form knows its header box
// and rows, this decides what the user is told.
#pragma once

#include "rules/rulerow.h"
#include "toolkit/text/wstring.h"

struct FormTransferFacts {
    bool headerOffered = true;   // the header box offers the row's header (or it is empty)
    bool rowClosed = false;      // the target's row is closed by a registration
    bool headerFitsRow = true;   // the send template takes only the headers of a new mail
};

// Why the main form cannot take row; an empty text when it can.
WString FormTransferRefusal(const RuleRow& row, const FormTransferFacts& facts);
