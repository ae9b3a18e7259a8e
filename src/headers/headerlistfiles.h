// The two header list files in the settings folder: select.rdf (the headers the main form
// offers) and noselect.rdf (headers set aside), one entry per CR LF line.
#pragma once

#include "toolkit/text/wstring.h"

#include <vector>

enum class HeaderInsertion {
    Sorted,  // the list places each entry at its sorted place
    AtEnd,   // file order
};

class HeaderListFiles {
public:
    static constexpr const char* kSelectFile = "select.rdf";
    static constexpr const char* kNoselectFile = "noselect.rdf";

    // The files in folder, which ends in its separator; by default the settings folder.
    HeaderListFiles();
    explicit HeaderListFiles(const WString& folder);

    // folder + fileName.
    WString HeaderFilePath(const WString& fileName) const;
    WString SelectPath() const { return HeaderFilePath(kSelectFile); }
    WString NoselectPath() const { return HeaderFilePath(kNoselectFile); }
    bool SelectExists() const;
    bool NoselectExists() const;

    // Replace the file with the default entries (6 entries, 50 bytes; 10 entries, 150 bytes).
    void WriteDefaultSelectList() const;
    void WriteDefaultNoselectList() const;

    // At start-up: both missing, write both defaults; select.rdf missing alone, delete
    // noselect.rdf and write the select defaults; select.rdf present, change nothing.
    void PrepareHeaderFiles() const;

    // When the editor opens its noselect list: writes the noselect defaults when neither
    // file exists; returns whether noselect.rdf is to be read (not when only select.rdf is
    // missing).
    bool PrepareNoselectListForEditor() const;
    // When the editor opens its select list: writes the select defaults when it is missing.
    void PrepareSelectListForEditor() const;

    // The entries of a list file in file order; nothing when it cannot be read.
    static std::vector<WString> ReadEntries(const WString& path);

    // Adds every entry of the file at path to box (a WComboBox or WListBox).
    template <class ItemBox>
    static void ReadHeaderList(const WString& path, ItemBox* box, HeaderInsertion insertion)
    {
        box->AddItems(ReadEntries(path), insertion == HeaderInsertion::Sorted);
    }

    // Appends entry and CR LF to the file at path, creating it when missing.
    static bool AppendHeaderLine(const WString& path, const WString& entry);

    // Makes the file at path hold exactly entries, one per line; no entries leave no file.
    // The file is replaced as a whole, so a failure leaves the old list in place.
    static bool WriteEntries(const WString& path, const std::vector<WString>& entries);

    // Rewrites the file at path from the items of list, index 0 upwards.
    template <class ItemBox>
    static bool RewriteHeaderFile(const WString& path, const ItemBox* list)
    {
        std::vector<WString> entries;
        for (int i = 0; i < list->GetCount(); ++i) {
            entries.push_back(list->GetItemText(i));
        }
        return WriteEntries(path, entries);
    }

private:
    WString folder_;
};
