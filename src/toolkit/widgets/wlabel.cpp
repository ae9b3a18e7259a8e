// Label.
#include "toolkit/widgets/wlabel.h"

// Construction is WStatic's, which accepts only Label template items.
WLabel::WLabel() = default;

WLabel::~WLabel() = default;
