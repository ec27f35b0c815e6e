// The popup frame (template, number of questions, field shown) and the lookup frame.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "controls/varinfo/PopupTemplate.h"
#include "controls/varinfo/TextRoutines.h"
#include "controls/varinfo/VarInfoTrace.h"
#include "controls/varinfo/qt/VarInfoWidgets.h"
#include "controls/varinfo/qt/ucVarInfo.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/qt/Text.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"

namespace jxvarinfo::qt {
namespace {

void FillNumbered(QComboBox* list, const std::vector<std::string>& texts) {
    // Items are numbered from 1, the way the Field stores its choice, while positions count from
    // 0.
    for (size_t k = 0; k < texts.size(); ++k) list->addItem(jxqt::FromAnsi(NumberedItem(k + 1, texts[k])));
    list->setCurrentIndex(-1);  // the first item added would be chosen otherwise
}

// Item k of a template's list for a stored number, or the number itself when the list is shorter.
std::string NumberedOrPlain(int16_t k, const std::vector<std::string>& texts) {
    // With three texts, 2 gives the second one numbered, while 0 and 5 come back as "0" and "5".
    // The lower bound also keeps a negative number out of the cast to size_t.
    if (k >= 1 && static_cast<size_t>(k) <= texts.size())
        return NumberedItem(static_cast<size_t>(k), texts[static_cast<size_t>(k) - 1]);
    return std::to_string(k);
}

}  // namespace

// The stored link may hold a folder as well as a name, and Load_Popup_Data takes the two apart.
void ucVarInfo::Load_PopupField(const VarFrame* anchor) {
    Trace("Load_PopupField", "Start");
    PlaceUnder(form_.fraPopup, anchor);
    Load_Popup_Data(sourceField_->Popup(), sourceField_->KeyID(), sourceField_->CompData());
}

// Runs both when the Field is loaded and when the user picks another template. levels and field
// are numbers from 1, with 0 for none. The name is taken by value because its folder is cut off
// here.
void ucVarInfo::Load_Popup_Data(std::string name, int16_t levels, int16_t field) {
    Trace("Load_Popup_Data", "Start " + name);
    if (name.find_first_of(":\\") != std::string::npos) {
        // The folder is kept for later: the search below, cboPopupFile_Click and Save_PopupField
        // all build their paths on it. A bare name leaves the folder as it was.
        popupDirectory_ = jxvarinfo::Get_Path(name);
        name = FileNameOnly(name);
    }
    // Clearing and filling the lists must not count as a choice, or cboPopupFile_Click would call
    // back into this method. The flag is lowered on the last line, so a return in between would
    // leave the handler shut off.
    fillingPopupLists_ = true;
    const std::array<QComboBox*, 3> lists{form_.cboPopupFile, form_.cboPopupLevels, form_.cboPopupField};
    const std::array<QLineEdit*, 3> boxes{form_.txtPopupFile, form_.txtPopupLevels, form_.txtPopupField};
    if (ReadOnly() == kFullEditing) {
        for (QComboBox* list : lists) {
            list->show();
            list->clear();
        }
        form_.cmdPopupFolder->show();
        for (QLineEdit* box : boxes) box->hide();
        std::vector<std::string> items;
        std::string chosen;
        for (const std::string& file : files::FindFiles(popupDirectory_ + "*.ypt")) {
            const std::string base = vb::UCase(FileNameOnly(file));
            // Every template is read, because its item text depends on its content. Only the one
            // that matches the name also fills the other two lists.
            const PopupTemplate popup = ReadPopupTemplate(files::resolve(popupDirectory_ + file));
            items.push_back(PopupFileItem(base, popup));
            // Letter case does not matter: a link stored in lower case must still be found.
            if (!files::EqualsIgnoreCase(base, name)) continue;
            chosen = items.back();
            FillNumbered(form_.cboPopupLevels, popup.questions);
            // Tells the Field's own link from a template that was only just picked.
            const bool stored = files::EqualsIgnoreCase(popupDirectory_ + base, sourceField_->Popup());
            // The lower limit of 0 keeps a negative number from turning into a huge unsigned one.
            // When the stored number is too large, the list keeps the empty selection that
            // FillNumbered gave it.
            if (popup.questions.size() < static_cast<size_t>(std::max<int16_t>(levels, 0))) {
                ui::MsgBox("Invalid Popup Levels value of " + std::to_string(levels) +
                           ". Field has been reset to none");
            } else {
                // The Field's own link shows its stored number: 2 selects position 1, and 0 gives
                // -1, no selection. A newly picked template starts with its last question,
                // position 3 out of 4.
                form_.cboPopupLevels->setCurrentIndex(stored ? levels - 1
                                                             : form_.cboPopupLevels->count() - 1);
            }
            FillNumbered(form_.cboPopupField, popup.fields);
            if (popup.fields.size() < static_cast<size_t>(std::max<int16_t>(field, 0))) {
                ui::MsgBox("Invalid Popup Field value of " + std::to_string(field) +
                           ". Field has been reset to none");
            } else {
                // A field number of 0 gives -1 and so no selection.
                form_.cboPopupField->setCurrentIndex(field - 1);
            }
        }
        std::sort(items.begin(), items.end());
        int selected = -1;
        for (const std::string& item : items) {
            form_.cboPopupFile->addItem(jxqt::FromAnsi(item));
            // Sorting has moved the items, so the match is found again by its text.
            if (item == chosen) selected = form_.cboPopupFile->count() - 1;
        }
        form_.cboPopupFile->setCurrentIndex(selected);
        if (chosen.empty()) {
            // The marked item tells the user that the linked template is missing. Save_PopupField
            // knows the mark and then leaves the stored link alone.
            form_.cboPopupFile->insertItem(0, jxqt::FromAnsi(NotFoundItem(name)));
            form_.cboPopupFile->setCurrentIndex(0);
        }
    } else if (Editing() || ReadOnly() == kDisplayOnly) {
        for (QComboBox* list : lists) list->hide();
        form_.cmdPopupFolder->hide();
        for (QLineEdit* box : boxes) box->show();
        // Without full editing nothing can be picked, so only the linked template is read and not
        // the whole folder.
        const std::string path = files::resolve(popupDirectory_ + name + ".ypt");
        if (!files::exists(path)) {
            SetText(form_.txtPopupFile, name);
            // Without the template there are no texts to number, and the stored numbers are shown
            // bare.
            SetText(form_.txtPopupField, std::to_string(field));
            SetText(form_.txtPopupLevels, std::to_string(levels));
        } else if (files::EqualsIgnoreCase(FileNameOnly(files::FileNameOf(path)), name)) {
            const PopupTemplate popup = ReadPopupTemplate(path);
            SetText(form_.txtPopupFile, PopupFileItem(vb::UCase(name), popup));
            SetText(form_.txtPopupLevels, NumberedOrPlain(levels, popup.questions));
            SetText(form_.txtPopupField, NumberedOrPlain(field, popup.fields));
        }
    }
    fillingPopupLists_ = false;
}

void ucVarInfo::Save_PopupField() {
    if (ReadOnly() != kFullEditing) return;
    const std::string item = TextOf(form_.cboPopupFile);
    // A missing template must not overwrite the link, so name, levels and field all stay as
    // stored.
    if (vb::UCase(item).find(kNotFoundMark) != std::string::npos) return;
    jxaccess::Field& f = *sourceField_;
    // The part before " - " is the template's name, and an item without that mark is taken whole.
    f.setPopup(popupDirectory_ + item.substr(0, item.find(" - ")));
    // Positions become numbers from 1 again, and no selection (-1) becomes 0, which stands for
    // none.
    f.setKeyID(static_cast<int16_t>(form_.cboPopupLevels->currentIndex() + 1));
    f.setCompData(static_cast<int16_t>(form_.cboPopupField->currentIndex() + 1));
}

void ucVarInfo::cboPopupFile_Click() {
    Trace("Set cboPopupfile_Click", "Start");
    MarkUnlessLoading();
    // The lists are being filled by Load_Popup_Data itself, or there is no Field to compare with.
    if (fillingPopupLists_ || !sourceField_) return;
    const std::string item = TextOf(form_.cboPopupFile);
    const std::string name = item.substr(0, item.find(" - "));
    const jxaccess::Field& f = *sourceField_;
    const bool stored = files::EqualsIgnoreCase(popupDirectory_ + name, f.Popup());
    // Coming back to the Field's own template restores its stored numbers. Another one starts with
    // field 1, and its question is then set by Load_Popup_Data, which takes the last.
    Load_Popup_Data(name, stored ? f.KeyID() : int16_t{1}, stored ? f.CompData() : int16_t{1});
}

void ucVarInfo::Load_LookupField(const VarFrame* anchor) {
    Trace("Load_LookupField", "Start");
    PlaceUnder(form_.fraLookup, anchor);
    form_.cboLookup->clear();
    const jxaccess::Field& f = *sourceField_;
    // Full editing without a field list falls to the branch below and shows the number as text.
    if (ReadOnly() == kFullEditing && fieldListGiven_) {
        form_.txtlookup->hide();
        form_.cboLookup->show();
        int selected = -1;
        for (size_t n = 1; n < fieldList_.size(); ++n) {
            const jxaccess::FieldPtr& other = fieldList_[n];
            // Unlike the range list, this one offers text variables too and names the type letter
            // in each item. Only the variable itself and empty entries are skipped.
            if (static_cast<int>(n) == displayIndex_ || !other) continue;
            form_.cboLookup->addItem(jxqt::FromAnsi("V" + std::to_string(n) + " - " +
                                                    vb::LCase(other->FieldType()) + " - " + other->Name()));
            if (f.Lookup() == static_cast<int>(n)) selected = form_.cboLookup->count() - 1;
        }
        // Set last, because the first item added to an empty list becomes selected. If the stored
        // variable is not offered, -1 leaves the box empty.
        form_.cboLookup->setCurrentIndex(selected);
    } else if (Editing() || ReadOnly() == kDisplayOnly) {
        form_.txtlookup->show();
        form_.cboLookup->hide();
        SetText(form_.txtlookup, "V" + std::to_string(f.Lookup()));
    }
}

void ucVarInfo::Save_LookupField() {
    if (ReadOnly() != kFullEditing) return;
    const std::string item = TextOf(form_.cboLookup);
    // Unlike the range, an empty box keeps the stored number here, so a link the list could not
    // show outlives the save.
    if (item.empty()) return;
    if (auto n = VariableNumberOf(item)) sourceField_->setLookup(*n);
}

}  // namespace jxvarinfo::qt
