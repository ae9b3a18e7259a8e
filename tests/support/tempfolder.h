// A private temporary folder per test, removed with everything in it afterwards.
#pragma once

#include "toolkit/text/cp932.h"
#include "toolkit/text/wstring.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

class TempFolder {
public:
    // Host names use '/' on every platform, so tests compare them one way.
    TempFolder()
    {
        std::string base = ::testing::TempDir();
        std::replace(base.begin(), base.end(), '\\', '/');
        if (!base.ends_with('/')) {
            base += '/';
        }
        std::mt19937 engine{std::random_device{}()};
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const std::string candidate = base + "mok-test-" + std::to_string(engine());
            std::error_code error;
            if (std::filesystem::create_directory(candidate, error)) {
                std::filesystem::permissions(candidate, std::filesystem::perms::owner_all, error);
                path_ = candidate;
            }
        }
        if (path_.empty()) {
            ADD_FAILURE() << "no new folder under " << base;
        }
    }
    ~TempFolder()
    {
        std::error_code ignored;
        // Windows deletes no read-only file.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
            if (!it->is_symlink(ignored)) {
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_write,
                                             std::filesystem::perm_options::add, ignored);
            }
        }
        std::filesystem::remove_all(path_, ignored);
    }

    // A host name (UTF-8) for the standard library's file calls, which take a narrow
    // string in the ANSI code page on Windows.
    static std::filesystem::path FsPath(std::string_view utf8)
    {
        return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    // Host path of a name (UTF-8) inside the folder.
    std::string Host(std::string_view name) const { return path_ + "/" + std::string(name); }
    // A host name as the desktop hands it to the program (the file dialog, a drop): with the
    // host's own separator, a backslash on Windows.
    static std::string DesktopName(std::string name)
    {
#ifdef _WIN32
        std::replace(name.begin(), name.end(), '/', '\\');
#endif
        return name;
    }

    // The same path as the program holds it: code page 932 bytes with backslashes.
    WString Program(std::string_view name) const
    {
        std::string utf8 = Host(name);
        std::replace(utf8.begin(), utf8.end(), '/', '\\');
        std::string cp932;
        EXPECT_TRUE(Cp932::FromUtf8(utf8, cp932)) << utf8;
        return WString::FromBytes(cp932);
    }

    // The folder as a form takes its program directory: code page 932, ending in its separator.
    WString ProgramDirectory() const
    {
        std::string cp932;
        EXPECT_TRUE(Cp932::FromUtf8(path_ + "/", cp932)) << path_;
        return WString::FromBytes(cp932);
    }

    void Write(std::string_view name, std::string_view bytes) const
    {
        std::FILE* file = Open(Host(name), true);
        const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        const bool closed = file && std::fclose(file) == 0;
        ASSERT_TRUE(written && closed) << Host(name);
    }
    std::string Read(std::string_view name) const
    {
        std::string bytes;
        if (std::FILE* file = Open(Host(name), false)) {
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
                bytes.append(buffer, n);
            }
            std::fclose(file);
        }
        return bytes;
    }
    // Makes a folder inside the folder.
    void MakeFolder(std::string_view name) const
    {
        ASSERT_TRUE(std::filesystem::create_directory(FsPath(Host(name)))) << Host(name);
    }
    bool Exists(std::string_view name) const
    {
        std::error_code ignored;
        return std::filesystem::exists(std::filesystem::symlink_status(FsPath(Host(name)), ignored));
    }
    // Names in the folder, sorted: shows leftovers of any kind.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            const std::u8string name = entry.path().filename().u8string();
            names.emplace_back(name.begin(), name.end());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    // The standard streams of MinGW take no wide name: a name in any script opens through
    // the C runtime's wide call there.
    static std::FILE* Open(const std::string& utf8, bool write)
    {
#ifdef _WIN32
        return ::_wfopen(FsPath(utf8).c_str(), write ? L"wb" : L"rb");
#else
        return std::fopen(utf8.c_str(), write ? "wb" : "rb");
#endif
    }

    std::string path_;
};
