#pragma once
// The popup reader of the record entry control: a read-only view of one popup set (template
// .ypt, table .ypd, index .ypi) giving its title, its questions and the description of a key.
// The popup picker creates one each time it opens a popup; scripts create it by program id.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/MemberTable.h"
#include "platform/dbase/Table.h"

namespace jxupdate::popuplookup {

inline constexpr const char* kProgId = "prjJXupdate.PopupClass";

// The set's table, opened read-only. Every query reads the table as it stands on disk and
// answers the live rows, in table order, whose key equals or begins with a text taken literally
// (no character of it is a wildcard); a table that cannot be read raises the file error.
class PopupDatabase : public com::Dispatchable<PopupDatabase> {
public:
    // Reads the table once: a missing or unreadable table raises here.
    explicit PopupDatabase(std::string tablePath);
    static const com::MemberTable<PopupDatabase>& Members();

    const std::string& KeyField() const { return keyField_; }
    // Each row as its column values without trailing blanks.
    using Rows = std::vector<std::vector<std::string>>;
    Rows RowsWithKey(std::string_view key) const;
    Rows RowsWithKeyBeginning(std::string_view prefix) const;

private:
    template <class Match>
    Rows Query(Match match) const;

    std::string path_;
    std::string keyField_;
};
using PopupDatabasePtr = std::shared_ptr<PopupDatabase>;

class PopupClass : public com::Dispatchable<PopupClass> {
public:
    ~PopupClass() override;
    static const com::MemberTable<PopupClass>& Members();

    PopupDatabasePtr DatabasePopup() const { return database_; }
    // Index 1 to MaxLevels; 9 outside.
    std::string Questions(int16_t Index) const;
    void setQuestions(int16_t Index, const std::string& value);
    const std::string& PopupPath() const { return popupPath_; }
    void setPopupPath(const std::string& v) { popupPath_ = v; }
    int16_t PopupCompData() const { return popupCompData_; }
    void setPopupCompData(int16_t v) { popupCompData_ = v; }
    const std::string& DataSource() const { return dataSource_; }
    void setDataSource(const std::string& v) { dataSource_ = v; }
    const std::string& PopupTitle() const { return title_; }
    int16_t MaxLevels() const { return maxLevels_; }
    int16_t Levels() const { return 0; }
    const std::string& Title() const { return title_; }
    const std::string& KeyField() const { return keyField_; }

    // Writes the driver settings file when missing, reads the template and opens the table. A
    // template whose level count is below 1 raises 9; a missing table raises the file error.
    void OpenPopup(const std::string& Source = {});
    void ClosePopup();
    // The description column of the record with that compact key; "" when there is none. A key
    // shorter than two characters raises 5.
    std::string Lookup(const std::string& Key) const;

    // The table key of a compact key: its parent left-aligned in 2 x levels characters, its own
    // code in the last two.
    static std::string TableKey(const std::string& compactKey, int levels);

private:
    void WriteSettingsFile(const std::string& base) const;
    void ReadTemplate(const std::string& path);

    PopupDatabasePtr database_;
    std::vector<std::string> questions_;
    std::string popupPath_;
    int16_t popupCompData_ = 0;
    std::string dataSource_;
    std::string title_;
    int16_t maxLevels_ = 0;
    std::string keyField_;
};

// Makes PopupClass creatable by program id; idempotent.
void RegisterPopupClass();

}  // namespace jxupdate::popuplookup
