// Name or number of a resource.
#include "toolkit/core/wresourceid.h"

WResourceID::WResourceID(int number) : isNumber_(true), number_(number) {}

WResourceID::WResourceID(const char* name) : name_(name) {}

WResourceID::WResourceID(const WString& name) : name_(name) {}
