// A private temporary folder per test, removed with everything in it afterwards.
#pragma once

#include "toolkit/text/cp932.h"
#include "toolkit/text/wstring.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <stdlib.h>

class TempFolder {
public:
    TempFolder()
    {
        std::string base = ::testing::TempDir();
        if (!base.ends_with('/')) {
            base += '/';
        }
        std::string pattern = base + "mok-test-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "mkdtemp failed under " << base;
        }
        path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    // Host path of a name (UTF-8) inside the folder.
    std::string Host(std::string_view name) const { return path_ + "/" + std::string(name); }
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
        std::ofstream file(Host(name), std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(file.good()) << Host(name);
    }
    std::string Read(std::string_view name) const
    {
        std::ifstream file(Host(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    bool Exists(std::string_view name) const
    {
        std::error_code ignored;
        return std::filesystem::exists(std::filesystem::symlink_status(Host(name), ignored));
    }
    // Names in the folder, sorted: shows leftovers of any kind.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_;
};
