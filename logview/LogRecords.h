#pragma once
// The matches of a transaction-file search as scripts see them: `Records` of `JXLogRecord`, each
// holding its columns as `ValueItems` of `ValueItem`. A missing position or key raises 5.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/MemberTable.h"
#include "platform/vb/Collection.h"

namespace jxlogview {

class ValueItem : public com::Dispatchable<ValueItem> {
public:
    static const com::MemberTable<ValueItem>& Members();
    const std::string& Value() const { return Value_; }
    void setValue(std::string value) { Value_ = std::move(value); }

private:
    std::string Value_;
};

class ValueItems : public com::Dispatchable<ValueItems> {
public:
    static const com::MemberTable<ValueItems>& Members();
    // An empty key adds the value without one.
    std::shared_ptr<ValueItem> Add(const std::string& value, const std::string& key = {});
    std::shared_ptr<ValueItem> Item(const vb::Variant& indexOrKey) const;
    int32_t Count() const { return items_.Count(); }
    void Remove(const vb::Variant& indexOrKey);
    std::vector<vb::Variant> NewEnum();

private:
    vb::Collection items_;
};

// One matching line. Its columns become ValueItems only when somebody asks for them, so a search
// over a large file makes no objects for lines nobody reads.
class JXLogRecord : public com::Dispatchable<JXLogRecord> {
public:
    JXLogRecord() = default;
    explicit JXLogRecord(std::vector<std::string> columns) : columns_(std::move(columns)) {}
    static const com::MemberTable<JXLogRecord>& Members();

    std::shared_ptr<jxlogview::ValueItems> ValueItems();
    void setValueItems(std::shared_ptr<jxlogview::ValueItems> items);
    // Column k (1-based) without making objects; "" beyond the columns.
    std::string Column(int k) const;

private:
    std::vector<std::string> columns_;  // index 0 unused
    std::shared_ptr<jxlogview::ValueItems> items_;
};

class Records : public com::Dispatchable<Records> {
public:
    static const com::MemberTable<Records>& Members();
    std::shared_ptr<JXLogRecord> Add(std::vector<std::string> columns = {});
    std::shared_ptr<JXLogRecord> Item(const vb::Variant& indexOrKey) const;
    int32_t Count() const { return static_cast<int32_t>(records_.size()); }
    void Remove(const vb::Variant& indexOrKey);
    void ClearRecords() { records_.clear(); }
    std::vector<vb::Variant> NewEnum();
    const std::vector<std::shared_ptr<JXLogRecord>>& All() const { return records_; }

private:
    size_t PositionOf(const vb::Variant& indexOrKey) const;
    std::vector<std::shared_ptr<JXLogRecord>> records_;
};

}  // namespace jxlogview
