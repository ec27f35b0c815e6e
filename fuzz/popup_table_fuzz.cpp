// A popup's table (.YPD) opened with the template, index and settings that its save wrote, as every
// reader of a popup does.
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "platform/fs/File.h"
#include "popup/PopupClass.h"
#include "popup/PopupKeys.h"

namespace jxfuzz {
namespace {

void Name(popup::PopupClass& popup) {
    popup.setPopupPath(InFolder("popup"));
    popup.setDataSource("FUZZ");
}

// Writes depth first, each item before its children: for the tree built below the order is 01,
// 0101, 0102, 02, 0201, 0202.
void WriteTree(popup::PopupClass& popup, popup::PopupItems& items) {
    for (const auto& item : items) {
        popup.WritePopupRecord(*item);
        WriteTree(popup, *item->Children());
    }
}

// The popup of two levels saved once; its table's bytes are the seed.
const std::string& SavedTable() {
    static const std::string table = [] {
        files::createFolder(InFolder("popup"));
        // Set before anything is saved and left set for the whole process, so that what follows
        // the XDG data folder, such as a desktop trash, lands in the fuzz folder.
        setenv("XDG_DATA_HOME", InFolder("trash").c_str(), 1);
        popup::PopupClass popup;
        Name(popup);
        popup.setTitle("Defects");
        popup.setLevels(2);
        for (const char* question : {"Area", "Defect"}) popup.LevelList()->Add(vb::Variant(question), 0);
        popup.Fields()->Add("Popup Code", 4, 0);
        popup.Fields()->Add("Description", 20, 1);
        popup.Fields()->Add("Code", 6, 2);
        for (const char* area : {"01", "02"}) {
            const auto parent = popup.Items()->Add(popup::StoredKey(area, 2));
            parent->setLevel(1);
            parent->Values()->Add(std::string("Area ") + area);
            // An area has no code of its own; the empty text holds the second value's place, which
            // a defect fills with, for example, D0102.
            parent->Values()->Add("");
            for (const char* defect : {"01", "02"}) {
                // A child's key begins with its parent's: area 01 and defect 02 give 0102.
                const auto child = parent->Children()->Add(popup::StoredKey(std::string(area) + defect, 2));
                child->setLevel(2);
                child->SetParent(parent);
                child->Values()->Add(std::string("Defect, ") + defect);
                child->Values()->Add(std::string("D") + area + defect);
            }
        }
        popup.WriteTemplate();
        popup.SavePopup();
        WriteTree(popup, *popup.Items());
        popup.MakeIndex();
        popup.SaveClose();
        // Read only after SaveClose, once the records and the index have been written.
        return files::ReadAllBytes(InFolder("popup/FUZZ.YPD"));
    }();
    return table;
}

}  // namespace

std::vector<std::string> Seeds() {
    return {SavedTable()};
}

void Feed(std::string_view bytes) {
    // Called for the files it leaves: the first call saves the popup, later ones return at once.
    // Only the table is then replaced, so the template and index may disagree with it.
    SavedTable();
    Put("popup/FUZZ.YPD", bytes);
    popup::PopupClass popup;
    Name(popup);
    popup.OpenPopup();
}

}  // namespace jxfuzz
