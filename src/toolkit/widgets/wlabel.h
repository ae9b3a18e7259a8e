// Label: static text beside another control.
#pragma once

#include "toolkit/widgets/wstatic.h"

class WLabel : public WStatic {
public:
    WLabel();
    ~WLabel() override;
};
