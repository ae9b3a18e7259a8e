// Character class tests independent of the host's locale.
#include "toolkit/text/charclass.h"

bool CharClass::IsAlphanumeric(int ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}
