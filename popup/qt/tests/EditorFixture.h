/*
 * Gives each test a fresh editor in a shown window, with its popup sets and user data in a
 * temporary folder. A test writes a set with WriteSet, loads it with Open, drives the grid through
 * Cursor and EditCell, then compares Rows, Messages or a text description of the popup. Message
 * boxes are answered from a queue, so a test queues its answer before the action that asks.
 */
#pragma once
// A test window holding the popup editor on the offscreen platform, over popup sets written into a
// temporary folder; headless message boxes answer from the queue.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/Units.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/ui/Ui.h"
#include "popup/qt/PopupControlEdit.h"
#include "popup/tests/PopupFixtures.h"
#include "testing/TempFolder.h"

namespace popup::qt::testing {

struct GridRow {
    std::string text;
    int outline;
    bool operator==(const GridRow&) const = default;
};

// Lets a failed comparison of rows print them readably, for example '10'/2.
inline std::ostream& operator<<(std::ostream& out, const GridRow& row) {
    return out << "'" << row.text << "'/" << row.outline;
}

class EditorTest : public ::testing::Test {
protected:
    // The application object must exist before the first widget, and the data folder is redirected
    // before the control is built. Clearing the headless log keeps messages of an earlier test out
    // of this one.
    void SetUp() override {
        qttest::App();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        window = std::make_unique<QWidget>();
        control = new popup::qt::PopupControlEdit(window.get());
        window->resize(jxqt::TwipsToPixels(9000), jxqt::TwipsToPixels(7000));
        control->setGeometry(0, 0, jxqt::TwipsToPixels(9000), jxqt::TwipsToPixels(7000));
        window->show();
    }
    // The window goes first and takes the control with it, while the redirected data folder and
    // the quiet message boxes are still in place.
    void TearDown() override {
        window.reset();
        unsetenv("XDG_DATA_HOME");
        ui::headless::Clear();
        ui::headless::SetQuiet(false);
    }

    std::string Folder() const { return folder.path().string() + "/"; }

    // Writes a popup set named `name` into the folder.
    void WriteSet(const std::string& name, const std::vector<std::string>& questions,
                  const std::vector<popuptest::Answer>& answers,
                  const std::vector<std::pair<std::string, int16_t>>& fields = {{"Text", 20}, {"Code", 8}},
                  const std::string& title = "Defects") const {
        popup::PopupClass popup;
        popup.setPopupPath(Folder());
        popup.setDataSource(name);
        popuptest::Build(popup, title, questions, fields, answers);
        popuptest::Save(popup);
    }
    void Open(const std::string& name) {
        control->OpenPopup(Folder(), name);
        QApplication::processEvents();
    }
    // The set as saved, loaded anew.
    std::string Saved(const std::string& name) const {
        // A second popup object reads the files, so unsaved changes in the editor don't show here.
        popup::PopupClass popup;
        popup.setPopupPath(Folder());
        popup.setDataSource(name);
        popup.OpenPopup();
        popuptest::DescribeOptions options;
        // The key field is then listed without its length, as "Popup Code;" beside "Text/20;".
        options.keyFieldLength = false;
        return popuptest::Describe(popup, options);
    }

    std::vector<GridRow> Rows() const {
        std::vector<GridRow> rows;
        const auto& model = control->DataGrid->Model();
        // Row 0 is the header; row 1, the popup's title, is included.
        for (int r = 1; r < model.Rows(); ++r)
            rows.push_back({model.TextMatrix(r, 0), model.RowOutlineLevel(r)});
        return rows;
    }
    // Takes the key as stored, padded with blanks: a first-level 10 in a three-level set is "
    // 10". Answers -1 when no row has it.
    int RowOf(const std::string& storedKey) const {
        const auto& model = control->DataGrid->Model();
        // The title row is skipped because its row data is 0 and names no answer.
        for (int r = 2; r < model.Rows(); ++r) {
            const auto item =
                popup::PopupItem::FindByIdentity(static_cast<uint64_t>(vb::CDbl(model.RowData(r))));
            if (item && item->PopupKey() == storedKey) return r;
        }
        return -1;
    }
    void Cursor(int row, int col = 0) { control->DataGrid->Select(row, col, row, col); }
    // Types `text` into the cell and accepts it; false when the edit stayed open.
    bool EditCell(int row, int col, const std::string& text) {
        Cursor(row, col);
        control->DataGrid->EditCell();
        // The control can refuse to start an edit, which also counts as false.
        if (!control->DataGrid->IsEditing()) return false;
        control->DataGrid->SetEditText(text);
        return control->DataGrid->CommitEdit();
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> prompts;
        // Questions are logged as well as plain messages, in the order shown since the last Clear.
        for (const auto& shown : ui::headless::Log()) prompts.push_back(shown.prompt);
        return prompts;
    }
    static std::string Dump(popup::PopupClass& popup) {
        popuptest::DescribeOptions options;
        options.keyFieldLength = false;
        return popuptest::Describe(popup, options);
    }

    jxtest::TempFolder folder;
    std::unique_ptr<QWidget> window;
    // Owned by the window as its child, so it must not be deleted here or used after TearDown.
    popup::qt::PopupControlEdit* control = nullptr;
};

}  // namespace popup::qt::testing
