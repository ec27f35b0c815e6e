/*
 * Gives scripts a report window to fill before it is shown. The caption and the grid's contents go
 * straight into the waiting window, while the picture's name is kept here until Display. Display
 * then puts a new window in place, so the same object can produce another report, with the picture
 * setting kept.
 */
#include "tool/qt/Form.h"

#include "platform/qt/Text.h"
#include "platform/qt/grid/GridObject.h"
#include "platform/vb/Conversions.h"
#include "tool/qt/frmJXform.h"

namespace jxtool::qt {

Form::Form() : pictureFilename_(std::string()), window_(std::make_unique<frmJXform>()) {}

Form::~Form() = default;

const com::MemberTable<Form>& Form::Members() {
    using C = Form;
    static const auto table = com::MemberTable<C>("Form")
                                  .Property("Caption", &C::Caption, &C::setCaption)
                                  .Property("Picture", &C::Picture, &C::setPicture)
                                  .Property("Grid", &C::Grid)
                                  .Method("Display", &C::Display);
    return table;
}

std::string Form::Caption() const {
    return jxqt::ToAnsi(window_->windowTitle());
}

void Form::setCaption(const vb::Variant& value) {
    window_->setWindowTitle(jxqt::FromAnsi(vb::CStr(value)));
}

com::DispatchPtr Form::Grid() {
    // Created on first use and then reused until Display.
    if (!gridObject_) gridObject_ = std::make_shared<jxgrid::GridObject>(window_->Grid());
    return gridObject_;
}

void Form::Display() {
    const std::string picture =
        pictureFilename_.IsEmpty() || pictureFilename_.IsNull() ? std::string() : vb::CStr(pictureFilename_);
    window_->ShowReport(picture);
    window_ = std::make_unique<frmJXform>();
    // The cached object was made for the old window's grid; dropping it makes Grid wrap the new
    // one.
    gridObject_.reset();
}

}  // namespace jxtool::qt
