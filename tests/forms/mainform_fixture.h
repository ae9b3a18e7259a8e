// A main form over a private program folder with the mail client's INI file in "kori/",
// driven as a user drives it.
#pragma once

#include "forms/main/form1.h"
#include "support/guitest.h"
#include "support/tempfolder.h"
#include "toolkit/windows/wexeapplication.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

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

    QWidget* Control(const char* name) { return guitest::FindControl(guitest::WidgetOf(*form), name); }
    void Press(const char* name) { guitest::PressButton(Control(name)); }

    // Replaces a text box's content as a user would: select everything, then type.
    void Type(const char* name, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(Control(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->selectAll();
        edit->del();
        guitest::TypeText(edit, text);
    }

    void PickHeader(const char* header)
    {
        auto* combo = qobject_cast<QComboBox*>(Control("combo_1"));
        const int index = combo->findText(QString::fromUtf8(header));
        ASSERT_GE(index, 0) << header;
        guitest::PickItem(combo, index);
    }

    // Moves the keyboard focus from the header box to the contained text, as Tab does.
    void LeaveHeaderBox()
    {
        QWidget* window = guitest::WidgetOf(*form);
        QApplication::setActiveWindow(window);
        Control("combo_1")->setFocus(Qt::TabFocusReason);
        Control("textb_1")->setFocus(Qt::TabFocusReason);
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
