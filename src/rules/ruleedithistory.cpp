// The program's history of list changes.
#include "rules/ruleedithistory.h"

RuleEditHistory& RuleEditHistory::Program()
{
    static RuleEditHistory history;
    return history;
}
