// Label: static text beside another control.
#pragma once

#include "toolkit/windows/wstatic.h"

class WLabel : public WStatic {
public:
    WLabel();
    ~WLabel() override;
};
