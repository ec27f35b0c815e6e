/*
 * Holds the rows of a query or a transposed table as one flat block of cells, with a single cursor
 * that counts rows from 0. The fields objects handed to scripts hold no data: they share ownership
 * of the recordset and ask it at the time of each read. Closing the recordset therefore shuts off
 * the fields already handed out, and their reads then raise 3704. The open check comes before the
 * check for a current row, so a closed recordset raises 3704 and not 3021.
 */
#include "tool/database/DbRecordset.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace jxtool {
namespace {

constexpr const char* kSource = "ADODB.Recordset";
// The data-access layer's numbers and texts.
constexpr int32_t kNoCurrentRecord = 3021;
constexpr const char* kNoCurrentRecordText =
    "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a "
    "current record.";
constexpr int32_t kItemNotFound = 3265;
constexpr const char* kItemNotFoundText =
    "Item cannot be found in the collection corresponding to the requested "
    "name or ordinal.";
constexpr int32_t kObjectClosed = 3704;
constexpr const char* kObjectClosedText = "Operation is not allowed when the object is closed.";

}  // namespace

const com::MemberTable<DbField>& DbField::Members() {
    static const auto table = com::MemberTable<DbField>("Field")
                                  .Property("Name", &DbField::Name)
                                  .Property("Value", &DbField::Value)
                                  .Default("Value");
    // The table is built on the first call and shared from then on. The defaults chain across the
    // three classes, Recordset to Fields to Item to Value, so rs("Temp") can stand for
    // rs.Fields.Item("Temp").Value.
    return table;
}

std::string DbField::Name() const {
    return owner_->Columns()[column_];
}

vb::Variant DbField::Value() const {
    // The field keeps a column and no row, so one held across MoveNext reads the new current row.
    return owner_->ValueAt(column_);
}

const com::MemberTable<DbFields>& DbFields::Members() {
    static const auto table = com::MemberTable<DbFields>("Fields")
                                  .Property("Count", &DbFields::Count)
                                  .Method("Item", &DbFields::Item)
                                  .Default("Item");
    return table;
}

int32_t DbFields::Count() const {
    return static_cast<int32_t>(owner_->Columns().size());
}

std::shared_ptr<DbField> DbFields::Item(const vb::Variant& index) const {
    // The column is looked up here, so an unknown name raises 3265 at Item and not later at Value.
    return std::make_shared<DbField>(owner_, owner_->ColumnOf(index));
}

DbRecordset::DbRecordset(std::vector<std::string> columns, std::vector<std::vector<vb::Variant>> rows)
    : columns_(std::move(columns)), open_(true) {
    // Must use columns_, since the parameter has been moved from by now.
    values_.reserve(rows.size() * columns_.size());
    for (std::vector<vb::Variant>& row : rows) {
        // Makes each row exactly as wide as the columns, which the index arithmetic relies on: a
        // short row gains default Variants, a long one loses its extra cells.
        row.resize(columns_.size());
        for (vb::Variant& value : row) values_.push_back(std::move(value));
    }
}

std::shared_ptr<DbRecordset> DbRecordset::FromCells(std::vector<std::string> columns,
                                                    std::vector<vb::Variant> cells) {
    auto recordset = std::make_shared<DbRecordset>();
    recordset->columns_ = std::move(columns);
    recordset->values_ = std::move(cells);
    // Cuts off an incomplete last row. With 3 columns and 7 cells RowCount is 2, so 6 cells stay;
    // with no columns none do. Both members must be set first, as RowCount reads them.
    recordset->values_.resize(recordset->RowCount() * recordset->columns_.size());
    recordset->open_ = true;
    return recordset;
}

const com::MemberTable<DbRecordset>& DbRecordset::Members() {
    using C = DbRecordset;
    static const auto table = com::MemberTable<C>("Recordset")
                                  .Property("State", &C::State)
                                  .Property("EOF", &C::EOF_)
                                  .Property("BOF", &C::BOF)
                                  .Method("MoveFirst", &C::MoveFirst)
                                  .Method("MoveNext", &C::MoveNext)
                                  .Property("RecordCount", &C::RecordCount)
                                  .Property("Fields", &C::Fields)
                                  .Method("Close", &C::Close)
                                  .Default("Fields");
    return table;
}

void DbRecordset::RequireOpen() const {
    if (!open_) throw vb::Error(kObjectClosed, kSource, kObjectClosedText);
}

bool DbRecordset::EOF_() const {
    RequireOpen();
    // A recordset without rows is at EOF from the start, as 0 >= 0.
    return current_ >= RowCount();
}

bool DbRecordset::BOF() const {
    RequireOpen();
    // The cursor can't move before the first row, so BOF is true just for a recordset without
    // rows, wherever the cursor stands.
    return RowCount() == 0;
}

void DbRecordset::MoveFirst() {
    RequireOpen();
    // Raises nothing without rows; EOF simply stays true.
    current_ = 0;
}

void DbRecordset::MoveNext() {
    // Stepping off the last row is allowed and leads to EOF; the next call raises 3021.
    if (EOF_()) throw vb::Error(kNoCurrentRecord, kSource, kNoCurrentRecordText);
    ++current_;
}

int32_t DbRecordset::RecordCount() const {
    RequireOpen();
    return static_cast<int32_t>(RowCount());
}

std::shared_ptr<DbFields> DbRecordset::Fields() {
    RequireOpen();
    // shared_from_this needs a recordset owned by a shared_ptr; one on the stack would throw here.
    return std::make_shared<DbFields>(shared_from_this());
}

void DbRecordset::Close() {
    RequireOpen();
    open_ = false;
    // Ends the life of the cells, and with it that of pointers and references from CurrentRow,
    // NextRow and ValueAt. columns_ stays, and TransposeRecords depends on that: it reads its
    // reference to the first column's name after closing its input.
    values_ = {};
    current_ = 0;
}

const std::vector<std::string>& DbRecordset::Columns() const {
    RequireOpen();
    return columns_;
}

const vb::Variant& DbRecordset::ValueAt(int32_t column) const {
    if (EOF_()) throw vb::Error(kNoCurrentRecord, kSource, kNoCurrentRecordText);
    if (column < 0 || static_cast<size_t>(column) >= columns_.size())
        throw vb::Error(kItemNotFound, kSource, kItemNotFoundText);
    // With 3 columns, column 1 of row 2 is cell 2 * 3 + 1 = 7.
    return values_[current_ * columns_.size() + static_cast<size_t>(column)];
}

const vb::Variant* DbRecordset::CurrentRow() const {
    RequireOpen();
    // Every row is as wide as the columns, so this is EOF without a division.
    const size_t at = current_ * columns_.size();
    // With 3 columns and 6 cells, row 2 gives 6, which is past the end.
    return at < values_.size() ? values_.data() + at : nullptr;
}

const vb::Variant* DbRecordset::NextRow() {
    if (!CurrentRow()) throw vb::Error(kNoCurrentRecord, kSource, kNoCurrentRecordText);
    ++current_;
    return CurrentRow();
}

int32_t DbRecordset::ColumnOf(const vb::Variant& index) const {
    RequireOpen();
    // A number outside the range is not tried as a name but goes straight to 3265. Of two columns
    // with the same name, the first is found.
    if (index.IsNumericType()) {
        const int32_t position = vb::CLng(index);
        if (position >= 0 && static_cast<size_t>(position) < columns_.size()) return position;
    } else {
        const std::string name = vb::UCase(vb::CStr(index));
        for (size_t i = 0; i < columns_.size(); ++i)
            if (vb::UCase(columns_[i]) == name) return static_cast<int32_t>(i);
    }
    throw vb::Error(kItemNotFound, kSource, kItemNotFoundText);
}

}  // namespace jxtool
