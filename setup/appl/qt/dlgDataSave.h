#pragma once
// "Jexline Data Detected": whether the records of the application go with the template saved under
// a new name. Only OK leaves it, so the save always gets an answer.
#include <QDialog>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

namespace jxappl::qt {

class dlgDataSave : public QDialog {
    Q_OBJECT
public:
    explicit dlgDataSave(const std::string& recordsLabel, QWidget* owner = nullptr);

    QLabel& lblRecords() { return *records_; }
    QCheckBox& chkData() { return *keepData_; }
    QPushButton& OKButton() { return *ok_; }
    bool SaveDataWithTemplate() const { return saveData_; }
    bool Answered() const { return !okFlag_; }

    // Shown modally; headless without a driver it answers with the box as it opened.
    static bool Ask(const std::string& recordsLabel, QWidget* owner);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

private:
    void Ok();

    QLabel* records_ = nullptr;
    QCheckBox* keepData_ = nullptr;
    QPushButton* ok_ = nullptr;
    bool okFlag_ = true;
    bool saveData_ = false;
};

}  // namespace jxappl::qt
