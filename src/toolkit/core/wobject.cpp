// Root of the window class library.
#include "toolkit/core/wobject.h"

WObject::~WObject() = default;
