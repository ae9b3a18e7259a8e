// What the list of rules asks of the main form for "フォームへ".
#pragma once

#include "rules/formtransfer.h"
#include "rules/rulerow.h"

class RuleFormTarget {
public:
    virtual ~RuleFormTarget() = default;

    // What the main form's controls say of taking row as it is.
    virtual FormTransferFacts TransferFacts(const RuleRow& row) = 0;
    // Puts row's header, text and path into the main form, its target's row ticked, so that
    // the rule line the form shows is row's line.
    virtual void TakeRule(const RuleRow& row) = 0;
};
