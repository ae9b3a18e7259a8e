// Children of the concurrency tests: this test program started again to run one disabled
// test, with its settings in environment variables, meeting the parent through files.
#pragma once

#include "support/childprocess.h"
#include "support/tempfolder.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

// Starts the disabled test name (Suite.DISABLED_Name) of this program as a child.
inline std::unique_ptr<StartedProgram> StartChildTest(const char* name, EnvironmentVariables variables)
{
    variables.emplace_back("GTEST_FILTER", name);
    variables.emplace_back("GTEST_ALSO_RUN_DISABLED_TESTS", "1");
    return std::make_unique<StartedProgram>(ThisProgram(), variables);
}

// A setting the parent gave the child; empty when there is none.
inline std::string ChildSetting(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// True once the file at host path exists; false when it did not come within timeout.
inline bool WaitForFile(const std::string& host, std::chrono::milliseconds timeout = std::chrono::seconds(60))
{
    const auto until = std::chrono::steady_clock::now() + timeout;
    std::error_code ignored;
    while (!std::filesystem::exists(TempFolder::FsPath(host), ignored)) {
        if (std::chrono::steady_clock::now() >= until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Makes an empty file at host path, a signal to the other side.
inline void Signal(const std::string& host)
{
    std::FILE* file =
#ifdef _WIN32
        ::_wfopen(TempFolder::FsPath(host).c_str(), L"wb");
#else
        std::fopen(host.c_str(), "wb");
#endif
    if (file) {
        std::fclose(file);
    }
}
