#pragma once
// Small helpers the control's files share: texts of the system's encoding in Qt boxes, text
// colours, locking lists.
#include <QColor>
#include <string>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace jxvarinfo::qt {

class ucVarInfo;
struct VarInfoForm;

void BuildForm(ucVarInfo& control);
// Cut, Copy, Paste, Delete and Select All of the edit menu act on the box.
void ConnectEditCommands(QPlainTextEdit& box, VarInfoForm& form);

std::string TextOf(const QLineEdit* box);
std::string TextOf(const QPlainTextEdit* box);
std::string TextOf(const QComboBox* list);
// The text of whichever box it is (a line box or a multi-line box).
std::string TextOf(const QWidget* box);
void SetText(QLineEdit* box, const std::string& text);
void SetText(QPlainTextEdit* box, const std::string& text);
void SetText(QComboBox* list, const std::string& text);

void SetTextColour(QWidget* box, const QColor& colour);
QColor TextColour(const QWidget* box);
// A locked list keeps its choice: the user cannot open it.
void SetLocked(QComboBox* list, bool locked);
void SetLocked(QLineEdit* box, bool locked);
void SetLocked(QPlainTextEdit* box, bool locked);

}  // namespace jxvarinfo::qt
