// A main form over a private program folder with the mail client's INI file in "kori/",
// driven as a user drives it.
#pragma once

#include "forms/main/form1.h"
#include "support/guitest.h"
#include "support/tempfolder.h"
#include "toolkit/windows/wexeapplication.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directory(folder.Host("kori"));
        folder.Write("kori/KORIMAIL.ini", "[Global Parameters]\r\n");
        folder.Write("mokxxx.ini", "[Global]\r\nKorimailiniPlace=" + IniPath() + "\r\n");
    }

    void TearDown() override { CloseForm(); }

    // Host paths here are plain ASCII, so they are code page 932 text as they stand.
    std::string IniPath() const { return folder.Host("kori/KORIMAIL.ini"); }
    std::string Kori(const std::string& name) const { return folder.Host("kori/" + name); }
    WString ProgramFolder() const { return WString::FromBytes(folder.Path() + "/"); }

    void Open()
    {
        form = std::make_unique<Form1>(ProgramFolder());
        main_form = form.get();
        ASSERT_TRUE(form->LoadWindow(nullptr, "ID_Form1"));
    }

    void CloseForm()
    {
        if (!form) {
            return;
        }
        main_form = nullptr;
        if (form->HasWindow()) {
            form->Destroy();
        }
        form.reset();
    }

    guitest::Handle Control(const char* name) { return guitest::FindControl(guitest::WindowOf(*form), name); }
    void Press(const char* name) { guitest::PressButton(Control(name)); }
    bool Enabled(const char* name) { return guitest::IsEnabled(Control(name)); }

    // Replaces a text box's content as a user would: select everything, then type.
    void Type(const char* name, const std::string& text) { guitest::ReplaceText(Control(name), text); }

    void PickHeader(const char* header)
    {
        const int index = guitest::FindItem(Control("combo_1"), header);
        ASSERT_GE(index, 0) << header;
        guitest::PickItem(Control("combo_1"), index);
    }

    // Moves the keyboard focus from the header box to the contained text, as Tab does.
    void LeaveHeaderBox()
    {
        guitest::Activate(guitest::WindowOf(*form));
        guitest::FocusByTab(Control("combo_1"));
        guitest::FocusByTab(Control("textb_1"));
    }

    std::vector<std::string> HeaderItems()
    {
        std::vector<std::string> items;
        for (int i = 0; i < form->combo_1->GetCount(); ++i) {
            items.emplace_back(form->combo_1->GetItemText(i).GetText());
        }
        return items;
    }

    // The program always has its application object; the forms post their quit requests to it.
    WExeApplication application;
    TempFolder folder;
    std::unique_ptr<Form1> form;
};
