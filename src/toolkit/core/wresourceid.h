// Name or number of a resource: a dialog template by name, a control of a template by id.
#pragma once

#include "toolkit/core/wobject.h"
#include "toolkit/text/wstring.h"

class WResourceID : public WObject {
public:
    WResourceID(int number);
    WResourceID(const char* name);
    WResourceID(const WString& name);

    bool IsNumber() const { return isNumber_; }
    // 0 for a name.
    int GetNumber() const { return number_; }
    // Null for a number.
    WString GetName() const { return name_; }

private:
    bool isNumber_ = false;
    int number_ = 0;
    WString name_;
};
