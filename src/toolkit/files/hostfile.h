// A program path resolved to the host name it names, once.
#pragma once

#include "toolkit/files/hostpath.h"
#include "toolkit/text/wstring.h"

#include <string>

// The file routines take a program path or one of these. An operation that touches one
// file several times (test, open, read, replace) resolves it once and passes this down:
// resolving can read a folder, and the host name must not change between the steps.
class HostFile {
public:
    explicit HostFile(const WString& path) : name_(HostPath::FromWString(path)) {}

    const std::string& Name() const { return name_; }
    const char* CName() const { return name_.c_str(); }

private:
    std::string name_;
};
