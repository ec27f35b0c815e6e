#pragma once
// The audit-trail viewer's entry: for every record of an executed view's selected range, the
// record's values with its transactions newest first in one outline window.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "logview/AuditGrid.h"
#include "logview/LogRecords.h"
#include "platform/com/MemberTable.h"

namespace jxrep {
class JxRepository;
}
namespace jxselect {
class JXselect;
}

namespace jxlogview {

inline constexpr const char* kProgId = "JXLogView.JXLogInfoClass";

// The grid columns of the template's auto-number and user-ID fields at the last Display (0: none);
// shared by the whole library, as the window's tip reads them.
int32_t AutoNumberColumn();
int32_t UserIdColumn();

class JXLogInfoClass : public com::Dispatchable<JXLogInfoClass> {
public:
    JXLogInfoClass();
    static const com::MemberTable<JXLogInfoClass>& Members();

    void Display(const std::shared_ptr<jxrep::JxRepository>& objJXRep,
                 const std::shared_ptr<jxselect::JXselect>& objJXSelect);
    std::shared_ptr<jxlogview::Records> Records();
    const std::string& FormCaption() const { return FormCaption_; }
    void setFormCaption(std::string value) { FormCaption_ = std::move(value); }
    int32_t StartIndex() const { return StartIndex_; }
    void setStartIndex(int32_t value) { StartIndex_ = value; }
    int32_t EndIndex() const { return EndIndex_; }
    void setEndIndex(int32_t value) { EndIndex_ = value; }
    int32_t Width() const { return Width_; }
    void setWidth(int32_t value);
    int32_t Height() const { return Height_; }
    void setHeight(int32_t value);
    int32_t Top() const { return Top_; }
    void setTop(int32_t value);
    int32_t Left() const { return Left_; }
    void setLeft(int32_t value);

    // The grid of the last Display, for callers without a window.
    const std::optional<AuditGrid>& LastGrid() const { return grid_; }
    // The row and column Display selected (row 0: the header).
    int32_t SelectedRow() const { return selectedRow_; }

private:
    void PlaceWindow();

    std::shared_ptr<jxlogview::Records> records_;
    std::string FormCaption_ = "JX LogView";
    int32_t StartIndex_ = -1;
    int32_t EndIndex_ = -1;
    int32_t Width_ = 0, Height_ = 0, Top_ = 0, Left_ = 0;
    std::optional<AuditGrid> grid_;
    int32_t selectedRow_ = 0;
};

// Makes JXLogInfoClass creatable by program id; calling it again changes nothing.
void RegisterJXLogViewClasses();

}  // namespace jxlogview
