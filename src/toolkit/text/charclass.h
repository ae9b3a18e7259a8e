// Character class tests on character values as WString::GetChar gives them.
#pragma once

class CharClass {
public:
    // True only for the single-byte characters 0-9, A-Z and a-z; a double-byte character
    // (a value above 255) never is, whatever its bytes, and neither is any other byte.
    static bool IsAlphanumeric(int ch);
};
