// Runs a program (a test program again, as a child) with environment variables of its own.
#pragma once

#include "support/tempfolder.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

using EnvironmentVariables = std::vector<std::pair<const char*, std::string>>;

#ifdef _WIN32
inline std::filesystem::path ThisProgram()
{
    wchar_t path[MAX_PATH + 1] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH + 1);
    return path;
}

// The child's exit code, or -1 when it could not start. Values are UTF-8.
inline int RunProgram(const std::filesystem::path& program, const EnvironmentVariables& variables)
{
    for (const auto& [name, value] : variables) {
        ::SetEnvironmentVariableW(std::filesystem::path(name).wstring().c_str(),
                                  TempFolder::FsPath(value).wstring().c_str());
    }
    std::wstring line = L"\"" + program.wstring() + L"\"";
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    const bool started = ::CreateProcessW(program.wstring().c_str(), line.data(), nullptr, nullptr, FALSE, 0,
                                          nullptr, nullptr, &startup, &process);
    for (const auto& variable : variables) {
        ::SetEnvironmentVariableW(std::filesystem::path(variable.first).wstring().c_str(), nullptr);
    }
    if (!started) {
        return -1;
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return static_cast<int>(code);
}
#else
inline std::filesystem::path ThisProgram()
{
    return "/proc/self/exe";
}

// The child's exit code, or -1 when it did not exit normally.
inline int RunProgram(const std::filesystem::path& program, const EnvironmentVariables& variables)
{
    const pid_t child = ::fork();
    if (child == 0) {
        for (const auto& [name, value] : variables) {
            ::setenv(name, value.c_str(), 1);
        }
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif
