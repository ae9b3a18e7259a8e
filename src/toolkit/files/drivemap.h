// The drive letters of a Windows compatibility layer and the host folders they stand for.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

// The mail client may run under a Windows layer on the host and read Windows paths only. A
// drive map says which host folder each drive letter is, so that a Windows path can be
// read here and a host path written as the Windows path the client opens. HostPath reads
// every program path through the current map; an empty map changes nothing.
class DriveMap {
public:
    // Sets the host folder of a drive; the letter without regard to case. False, with the map
    // unchanged, for anything but a letter or a folder that is not absolute.
    bool Set(char letter, const std::string& hostFolder);
    // The host folder of a drive, without a trailing slash ("/" for the root); empty when the
    // drive is not mapped.
    const std::string& Folder(char letter) const;
    bool IsEmpty() const;
    // The layer's prefix the drives were read from; empty when there was none.
    const std::string& Prefix() const { return prefix_; }

    // The drives named by the links in prefix/dosdevices ("c:" -> "../drive_c", "z:" -> "/");
    // the links are read, never written.
    static DriveMap ReadPrefix(const std::string& prefix);
    // The nearest folder above hostPath that holds a folder "dosdevices"; empty when none.
    static std::string FindPrefix(const std::string& hostPath);
    // When only a Windows path is known: the folder WINEPREFIX names, else .wine in the
    // user's home folder, when it holds "dosdevices"; empty otherwise.
    static std::string DefaultPrefix();

    // For a Windows path in code page 932 (a drive letter and colon, or one leading backslash,
    // which is drive C:): the host folder of its drive and what follows the drive and its
    // separators. False when the path is none, or its drive is not mapped.
    bool Split(std::string_view cp932, std::string& folder, std::string_view& rest) const;

    // The Windows path the client sees for a host name (UTF-8): the drive whose folder holds
    // it most closely (C: on drive_c before Z: on the root), then the rest in code page 932
    // with backslashes. Folders are compared as they are written and as they resolve, so a
    // linked folder on the way still finds its drive. False when no drive holds the name or
    // code page 932 cannot write it.
    bool ToWindowsPath(const std::string& hostName, std::string& cp932) const;

    // The map every program path is read through from now on.
    static void SetCurrent(DriveMap map);
    static std::shared_ptr<const DriveMap> Current();

private:
    std::array<std::string, 26> folders_;
    std::string prefix_;
};
