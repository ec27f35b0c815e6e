#pragma once
// The statistics chooser: which statistic definitions the panels show (the selected list, in
// display order) and which they leave out (the available list, sorted). Add and Remove change the
// definitions' Visible flags at once; OK stores the order, saves every definition to the
// machine-wide file and asks the host to close; Cancel puts the flags back and asks the same.
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "platform/com/BorrowedObject.h"
#include "platform/com/Event.h"
#include "platform/com/MemberTable.h"
#include "repository/jxStatProps.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace jxcharts::qt {

class StatList : public QWidget, public com::BorrowedByScripts<StatList> {
    Q_OBJECT
public:
    explicit StatList(QWidget* parent = nullptr);
    ~StatList() override;

    static const com::MemberTable<StatList>& Members();

    const jxrep::jxStatPropsPtr& StatProps() const { return statProps_; }
    void setStatProps(jxrep::jxStatPropsPtr value);

    com::Event<> UnloadControl;

    // The buttons' actions, as the user starts them.
    void Add();
    void Remove();
    void Up();
    void Down();
    void Ok();
    void Cancel();

    QListWidget& AvailableList() { return *lstStats_; }
    QListWidget& SelectedList() { return *lstSelStats_; }
    QPushButton& OkButton() { return *cmdOk_; }

private:
    void LoadStatLists();
    // Moves the selected rows of one list to the other, setting their flag to visible.
    void MoveSelected(QListWidget& from, QListWidget& to, bool visible);
    void Exchange(int row, int other);
    void EnableEditing(bool enabled);

    jxrep::jxStatPropsPtr statProps_;
    // The flags as they were when the definitions were handed over, for Cancel.
    std::vector<std::pair<jxrep::jxStatPropPtr, bool>> heldFlags_;
    QListWidget* lstStats_;
    QListWidget* lstSelStats_;
    QPushButton *cmdAdd_, *cmdRemove_, *cmdUp_, *cmdDown_, *cmdOk_, *cmdCancel_;
};

}  // namespace jxcharts::qt
