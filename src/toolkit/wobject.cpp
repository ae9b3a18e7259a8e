// Root of the window class library.
#include "toolkit/wobject.h"

WObject::~WObject() = default;
