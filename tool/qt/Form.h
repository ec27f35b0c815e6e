#pragma once
// JXtool.Form: a ready-made report window with a grid the script fills through the grid's own
// members and an optional picture above it.
#include <memory>
#include <string>

#include "platform/com/MemberTable.h"
#include "platform/vb/Variant.h"

namespace jxtool::qt {

class frmJXform;

inline constexpr const char* kFormProgId = "JXtool.Form";

class Form : public com::Dispatchable<Form> {
public:
    Form();
    ~Form() override;
    static const com::MemberTable<Form>& Members();

    std::string Caption() const;
    void setCaption(const vb::Variant& value);
    const vb::Variant& Picture() const { return pictureFilename_; }
    void setPicture(const vb::Variant& value) { pictureFilename_ = value; }
    // The grid control's own scriptable object.
    com::DispatchPtr Grid();
    // Closing the window discards the grid and the caption: the next window starts empty.
    void Display();

    frmJXform& Window() const { return *window_; }

private:
    vb::Variant pictureFilename_;
    std::unique_ptr<frmJXform> window_;
    com::DispatchPtr gridObject_;
};

}  // namespace jxtool::qt
