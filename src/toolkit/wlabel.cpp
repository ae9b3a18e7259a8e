// Label.
#include "toolkit/wlabel.h"

// Both defaulted: a label adds nothing to construction or destruction.
WLabel::WLabel() = default;

WLabel::~WLabel() = default;
