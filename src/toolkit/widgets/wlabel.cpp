// Label.
#include "toolkit/windows/wlabel.h"

WLabel::WLabel() = default;

WLabel::~WLabel() = default;
