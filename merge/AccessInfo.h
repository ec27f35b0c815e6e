#pragma once
// The sources of a merge: each source application with its alias, view, time shift and copies of
// its variables.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Field.h"

namespace jxmerge {

// The merge's own variable list: Add keeps a copy, so the model never holds a source's objects.
class Fields {
public:
    jxaccess::FieldPtr Add(const jxaccess::Field& definition);
    // From 1; 9 outside 1 to Count.
    jxaccess::FieldPtr Item(int32_t index) const;
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    void Remove(int32_t index);
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<jxaccess::FieldPtr> items_;
};

class AccessInfo {
public:
    // Created empty on first read.
    std::shared_ptr<jxmerge::Fields> Fields();
    void setFields(std::shared_ptr<jxmerge::Fields> fields) { fields_ = std::move(fields); }

    std::string ViewName;
    int32_t RecCount = 0;
    double TimeShift = 0;  // days
    double Version = 0;
    std::string TemplateTitle;
    std::string TemplateAlias;
    std::string Filename;

private:
    std::shared_ptr<jxmerge::Fields> fields_;
};

using AccessInfoPtr = std::shared_ptr<AccessInfo>;

class AccessInfoCol {
public:
    // A new source with that file name, no view, no shift and no variables; the key is kept unused,
    // as every caller passes "".
    AccessInfoPtr Add(const std::string& filename, const std::string& key = "");
    // From 1; 9 outside 1 to Count.
    AccessInfoPtr Item(int32_t index) const;
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    void Remove(int32_t index);
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<AccessInfoPtr> items_;
};

// Copies every definition property, as the data-file engine's CopyField does.
void CopyDefinition(const jxaccess::Field& from, jxaccess::Field& to);

}  // namespace jxmerge
