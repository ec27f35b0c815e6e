/*
 * Opens a popup set and looks up descriptions by key, for callers in the program and for scripts
 * through the member tables. OpenPopup derives the names of the set's files from the table's name,
 * reads title, level count and questions from the template, and then creates the PopupDatabase.
 * Lookup needs that database and the level count, which TableKey uses to lay out the key. The
 * database keeps just a path and a key field name, so each query reads the file again.
 */
#include "controls/update/PopupClass.h"

#include "platform/com/ClassFactory.h"
#include "platform/fs/File.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace jxupdate::popuplookup {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kSource = "prjJXupdate";

// Only the first character is tested; when it is a quote the last character goes too, whatever it
// is. A lone quote gives "".
std::string Unquoted(const std::string& text) {
    if (!text.empty() && text.front() == '"')
        return text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
    return text;
}

// The lines of a text that a CR LF ends; a last line without one is not taken.
std::vector<std::string> EndedLines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0;;) {
        const size_t end = text.find(kCrLf, at);
        if (end == std::string::npos) break;
        lines.push_back(text.substr(at, end - at));
        // Steps over the two characters of the CR LF. For "A", CR LF, "B" the result is just "A".
        at = end + 2;
    }
    return lines;
}

}  // namespace

const com::MemberTable<PopupDatabase>& PopupDatabase::Members() {
    static const com::MemberTable<PopupDatabase> table("Database");
    return table;
}

// Only the first column's name is kept from this read; the rows are read anew by each query.
PopupDatabase::PopupDatabase(std::string tablePath) : path_(std::move(tablePath)) {
    const dbase::Table table = dbase::ReadTable(path_);
    keyField_ = table.Columns().empty() ? std::string() : table.Columns().front().name;
}

template <class Match>
PopupDatabase::Rows PopupDatabase::Query(Match match) const {
    const dbase::Table table = dbase::ReadTable(path_);
    Rows rows;
    for (size_t r = 0; r < table.Rows().size(); ++r) {
        const dbase::Row& row = table.Rows()[r];
        // Deleted rows are passed over, not removed, because r must remain the row's number in the
        // table for the Text call below.
        if (row.deleted || row.values.empty() || !match(row.values[0])) continue;
        std::vector<std::string> values;
        for (size_t c = 0; c < table.Columns().size(); ++c) values.push_back(table.Text(r, c));
        rows.push_back(std::move(values));
    }
    return rows;
}

PopupDatabase::Rows PopupDatabase::RowsWithKey(std::string_view key) const {
    // Trailing blanks are dropped on both sides, so a key padded to the column's width equals the
    // same key without padding.
    const std::string wanted = vb::RTrim(key);
    return Query([&wanted](const std::string& value) { return vb::RTrim(value) == wanted; });
}

PopupDatabase::Rows PopupDatabase::RowsWithKeyBeginning(std::string_view prefix) const {
    // The prefix is not trimmed: blanks at its end must be matched as well, which matters for keys
    // padded inside.
    return Query([prefix](const std::string& value) { return std::string_view(value).starts_with(prefix); });
}

PopupClass::~PopupClass() {
    ClosePopup();
}

const com::MemberTable<PopupClass>& PopupClass::Members() {
    // Built once, on the first call, and shared by all instances. Members listed with a getter
    // alone offer scripts no way to set them.
    static const auto table =
        com::MemberTable<PopupClass>("PopupClass")
            .Property("DatabasePopup", &PopupClass::DatabasePopup)
            .Property("Questions", &PopupClass::Questions, &PopupClass::setQuestions)
            .Property("PopupPath", &PopupClass::PopupPath, &PopupClass::setPopupPath)
            .Property("PopupCompData", &PopupClass::PopupCompData, &PopupClass::setPopupCompData)
            .Property("DataSource", &PopupClass::DataSource, &PopupClass::setDataSource)
            .Property("PopupTitle", &PopupClass::PopupTitle)
            .Property("MaxLevels", &PopupClass::MaxLevels)
            .Property("Levels", &PopupClass::Levels)
            .Property("Title", &PopupClass::Title)
            .Property("KeyField", &PopupClass::KeyField)
            .Method("OpenPopup",
                    [](PopupClass& self, std::optional<std::string> source) {
                        // A script that leaves the argument out passes "", which makes OpenPopup
                        // use the DataSource set earlier.
                        self.OpenPopup(source.value_or(""));
                    })
            .Method("ClosePopup", &PopupClass::ClosePopup)
            .Method("Lookup", &PopupClass::Lookup);
    return table;
}

// The index counts from 1, and the number of questions follows the template's level count, so
// before a template is read any index raises the error.
std::string PopupClass::Questions(int16_t Index) const {
    if (Index < 1 || Index > static_cast<int>(questions_.size()))
        throw vb::Error(vb::err::SubscriptOutOfRange);
    return questions_[static_cast<size_t>(Index - 1)];
}

void PopupClass::setQuestions(int16_t Index, const std::string& value) {
    if (Index < 1 || Index > static_cast<int>(questions_.size()))
        throw vb::Error(vb::err::SubscriptOutOfRange);
    questions_[static_cast<size_t>(Index - 1)] = value;
}

// The order matters on failure. An error from the template comes before the old database is
// dropped, so that one stays open. An error from the table comes after, and leaves no database and
// an empty key field.
void PopupClass::OpenPopup(const std::string& Source) {
    if (!Source.empty()) dataSource_ = Source;
    // The table's name must end in a three-letter extension: "ABC.ypd" gives the template
    // "ABC.ypt" here and the base "ABC" below.
    const std::string templateName =
        dataSource_.empty() ? std::string() : dataSource_.substr(0, dataSource_.size() - 1) + "t";
    if (popupPath_.empty() || popupPath_.back() != '\\') popupPath_ += '\\';
    const std::string base =
        dataSource_.size() >= 4 ? dataSource_.substr(0, dataSource_.size() - 4) : std::string();
    WriteSettingsFile(base);
    ReadTemplate(popupPath_ + templateName);
    database_.reset();
    keyField_.clear();
    // Held in a local until the table has been read, so database_ never points to a table that
    // failed to open.
    auto database = std::make_shared<PopupDatabase>(popupPath_ + dataSource_);
    keyField_ = database->KeyField();
    database_ = std::move(database);
}

void PopupClass::ClosePopup() {
    // Drops only this object's reference; a caller that took DatabasePopup can go on querying it.
    database_.reset();
}

// With 4 levels "010203" becomes "0102  03": the parent "0102" is padded to 8 characters and the
// code "03" overwrites the last two. A first-level "01" becomes six blanks and "01". A parent
// longer than the width is cut.
std::string PopupClass::TableKey(const std::string& compactKey, int levels) {
    const size_t width = static_cast<size_t>(std::max(0, 2 * levels));
    std::string key = compactKey.size() >= 2 ? compactKey.substr(0, compactKey.size() - 2) : std::string();
    key.resize(width, ' ');
    if (width >= 2 && compactKey.size() >= 2)
        key.replace(width - 2, 2, compactKey.substr(compactKey.size() - 2));
    return key;
}

std::string PopupClass::Lookup(const std::string& Key) const {
    if (Key.size() < 2) throw vb::Error(vb::err::InvalidProcedureCall);
    if (!database_) throw vb::Error(91, kSource, "Object variable or With block variable not set");
    const PopupDatabase::Rows rows = database_->RowsWithKey(TableKey(Key, maxLevels_));
    // The column counts from 0, and a negative setting is taken as 0. A column past the last one
    // gives "", as a missing key does, and of several matching rows the first one counts.
    const size_t column = static_cast<size_t>(std::max<int16_t>(0, popupCompData_));
    if (rows.empty() || column >= rows.front().size()) return {};
    return rows.front()[column];
}

void PopupClass::WriteSettingsFile(const std::string& base) const {
    const std::string settings = popupPath_ + base + ".INF";
    // An existing settings file is never overwritten, and without an index file there is nothing
    // to name in one.
    if (files::exists(settings) || !files::exists(popupPath_ + base + ".YPI")) return;
    try {
        files::WriteAllBytes(settings,
                             std::string("[dBASE III]") + kCrLf + kCrLf + "NDX1=" + base + ".YPI" + kCrLf);
    } catch (const std::exception&) {
        // The driver then opens the table without its index.
    }
}

void PopupClass::ReadTemplate(const std::string& path) {
    // A missing template is no error: title, level count and questions stay as they were.
    if (!files::exists(path)) return;
    const std::vector<std::string> lines = EndedLines(files::ReadAllBytes(path));
    title_ = lines.empty() ? std::string() : Unquoted(lines[0]);
    const int levels = lines.size() > 1 ? static_cast<int>(vb::CInt(vb::Variant(vb::Val(lines[1])))) : 0;
    // The title has already been replaced at this point. Level count and questions are cleared
    // before the error is raised, so they still agree with each other.
    if (levels < 1) {
        maxLevels_ = 0;
        questions_.clear();
        throw vb::Error(vb::err::SubscriptOutOfRange);
    }
    maxLevels_ = static_cast<int16_t>(levels);
    questions_.assign(static_cast<size_t>(levels), std::string());
    // Question k stands in lines[k + 1], after the title and the level count. The text after the
    // first comma is taken, so 1,"Colour" gives Colour. Levels without a line keep an empty
    // question.
    for (int k = 1; k <= levels && static_cast<size_t>(k + 1) < lines.size(); ++k) {
        const std::string& line = lines[static_cast<size_t>(k + 1)];
        const size_t comma = line.find(',');
        questions_[static_cast<size_t>(k - 1)] =
            Unquoted(comma == std::string::npos ? line : line.substr(comma + 1));
    }
}

void RegisterPopupClass() {
    // The factory makes a new object for each creation, so scripts share no path, template or open
    // table.
    com::RegisterClass(kProgId, [] { return std::make_shared<PopupClass>(); });
}

}  // namespace jxupdate::popuplookup
