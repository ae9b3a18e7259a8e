// Root of the window class library: every toolkit object is deleted through this base.
#pragma once

class WObject {
public:
    WObject() = default;
    WObject(const WObject&) = default;
    WObject& operator=(const WObject&) = default;
    virtual ~WObject();
};
