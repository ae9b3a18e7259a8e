// A Windows layer's prefix made in a temporary folder, and the environment and drive map a
// test sets for its own time only.
#pragma once

#include "support/tempfolder.h"
#include "toolkit/files/drivemap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

// The Windows layer runs on a POSIX host only; on Windows the client's paths are the host's
// own and there are no drives to map.
#ifdef _WIN32
#define MOK_SKIP_WITHOUT_WINDOWS_LAYER() GTEST_SKIP() << "no Windows layer on a Windows host"
#else
#define MOK_SKIP_WITHOUT_WINDOWS_LAYER() static_cast<void>(0)
#endif

// <folder>/<name> holding drive_c/ and dosdevices/ with c: -> ../drive_c and z: -> /, as
// the layer makes them.
class FakePrefix {
public:
    explicit FakePrefix(const TempFolder& folder, const std::string& name = "prefix") : path_(folder.Host(name))
    {
        std::filesystem::create_directories(path_ + "/drive_c");
        std::filesystem::create_directories(path_ + "/dosdevices");
        Link("c:", "../drive_c");
        Link("z:", "/");
    }

    // Tests that use the links skip on Windows, where making them needs a privilege.
    void Link(const std::string& device, const std::string& target) const
    {
        std::error_code error;
        std::filesystem::create_symlink(target, path_ + "/dosdevices/" + device, error);
    }

    const std::string& Path() const { return path_; }
    // Host path of a name (UTF-8) on drive C:.
    std::string DriveC(const std::string& name = "") const
    {
        return path_ + "/drive_c" + (name.empty() ? "" : "/" + name);
    }

private:
    std::string path_;
};

// Sets (or, with nullopt, unsets) an environment variable until the object goes.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name)
    {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const std::optional<std::string>& value)
    {
#ifdef _WIN32
        ::_putenv_s(name_, value ? value->c_str() : "");
#else
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
#endif
    }

    const char* name_;
    std::optional<std::string> old_;
};

// Paths are read through map until the object goes; then through no drives again, as every
// other test expects.
class ScopedDrives {
public:
    explicit ScopedDrives(DriveMap map = DriveMap()) { DriveMap::SetCurrent(std::move(map)); }
    ~ScopedDrives() { DriveMap::SetCurrent(DriveMap()); }
    ScopedDrives(const ScopedDrives&) = delete;
    ScopedDrives& operator=(const ScopedDrives&) = delete;
};
