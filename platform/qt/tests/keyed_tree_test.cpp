/*
 * Checks a tree whose nodes are found by unique keys, first as a bare model and then in the widget
 * that shows it. The fixture sets up two such trees, of which the target accepts drops, and the
 * tests act both through the nodes and through the widget to see that the two stay in step. Drag
 * events are built and sent by hand, so the signal handlers connected in a test decide what is
 * dragged, which node is highlighted and where the drop goes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "platform/qt/KeyedNodes.h"
#include "platform/qt/KeyedTree.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/vb/Error.h"

namespace {

using jxqt::KeyedNode;
using jxqt::KeyedNodes;

// Gives the number of the vb::Error that the action raises, or 0 when it raises none. Exceptions
// of other types pass through and fail the test.
int ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const vb::Error& e) {
        return e.Number();
    }
    return 0;
}

TEST(KeyedNodesTest, KeysAreUniqueFoundAndChangeable) {
    KeyedNodes nodes;
    KeyedNode& root = nodes.Add(nullptr, "ROOT", "Source Templates");
    KeyedNode& source = nodes.Add(&root, "T1", "Line1");
    nodes.Add(&source, "1V1", "Date");
    KeyedNode& weight = nodes.Add(&source, "1V2", "Weight");
    EXPECT_EQ(nodes.Count(), 4);
    EXPECT_EQ(&nodes.Item("1V2"), &weight);
    EXPECT_EQ(weight.Parent(), &source);
    // Siblings stand in the order in which they were added, and the last one has no next node.
    EXPECT_EQ(weight.Previous()->Key(), "1V1");
    EXPECT_EQ(weight.Next(), nullptr);

    EXPECT_EQ(ErrorOf([&] { nodes.Add(&root, "T1", "again"); }), vb::err::KeyAlreadyAssociated);
    EXPECT_EQ(ErrorOf([&] { weight.setKey("1V1"); }), vb::err::KeyAlreadyAssociated);
    // Item raises an error for an unknown key, whereas Find returns null.
    EXPECT_EQ(ErrorOf([&] { nodes.Item("9V9"); }), vb::err::InvalidProcedureCall);
    // The refused Add has left no half-made node behind.
    EXPECT_EQ(nodes.Count(), 4);

    // Renumbering frees the old key for another node.
    source.setKey("T2");
    weight.setKey("2V2");
    EXPECT_EQ(nodes.Find("T1"), nullptr);
    EXPECT_EQ(&nodes.Item("2V2"), &weight);
    KeyedNode& again = nodes.Add(&root, "T1", "Line0");
    EXPECT_EQ(nodes.Find("T1"), &again);

    nodes.setSelectedItem(&weight);
    // Takes the whole branch along: of ROOT, T2, 1V1, 2V2 and T1 two remain. The selected node was
    // in that branch, so the selection becomes empty. The references source and weight are not
    // used from here on.
    nodes.Remove(source);
    EXPECT_EQ(nodes.Count(), 2);
    EXPECT_EQ(nodes.Find("2V2"), nullptr);
    EXPECT_EQ(nodes.SelectedItem(), nullptr);
    std::vector<std::string> keys;
    for (KeyedNode* node : nodes.All()) keys.push_back(node->Key());
    EXPECT_EQ(keys, (std::vector<std::string>{"ROOT", "T1"}));
}

// A source and a target tree side by side, as the merge window has them.
class TwoTrees : public ::testing::Test {
protected:
    TwoTrees() {
        window_.resize(520, 300);
        source_.setParent(&window_);
        target_.setParent(&window_);
        source_.setGeometry(0, 0, 250, 300);
        target_.setGeometry(270, 0, 250, 300);
        target_.setOLEDropMode(true);
        KeyedNodes& s = source_.Nodes();
        KeyedNode& root = s.Add(nullptr, "ROOT", "Source Templates");
        root.setExpanded(true);
        KeyedNode& line = s.Add(&root, "T1", "Line1");
        line.setBold(true);
        line.setExpanded(true);
        for (const char* name : {"Date", "Time", "Weight"}) {
            // The number comes from the count of children before the new one is added, so Date,
            // Time and Weight get 1V1, 1V2 and 1V3.
            KeyedNode& v = s.Add(&line, "1V" + std::to_string(line.Children().size() + 1), name);
            v.setBold(true);
        }
        KeyedNodes& t = target_.Nodes();
        KeyedNode& title = t.Add(nullptr, "ROOT", "Merged");
        title.setExpanded(true);
        // The tag serves two tests: a value above 0 marks a node that takes a drop, and the label
        // handler puts the number into the text.
        t.Add(&title, "0V1", "V1 - Date").setTag(1);
        window_.show();
        // The rows need their places before NodeRect can be asked for them.
        QApplication::processEvents();
    }

    QPoint Centre(jxqt::KeyedTree& tree, const std::string& key) {
        // The point is in the viewport's coordinates, which is where the tests send their mouse
        // and drag events.
        return tree.NodeRect(tree.Nodes().Item(key)).center();
    }

    // The order of these members matters. The application comes first because widgets need it. The
    // window comes before the trees, so they are destroyed ahead of it and take themselves off its
    // list of children; otherwise the window would delete members it does not own.
    QApplication& app_ = qttest::App();
    QWidget window_;
    jxqt::KeyedTree source_;
    jxqt::KeyedTree target_;
};

TEST_F(TwoTrees, NodesShowTheirTextBoldColourAndState) {
    KeyedNode& weight = source_.Nodes().Item("1V3");
    weight.setBold(false);
    // The lowest byte is red, so 0x0000FF shows as QColor(255, 0, 0).
    weight.setForeColor(0x0000FF);  // red as blue-green-red
    QTreeWidgetItem* item = source_.itemAt(Centre(source_, "1V3"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(0), "Weight");
    EXPECT_FALSE(item->font(0).bold());
    EXPECT_EQ(item->foreground(0).color(), QColor(255, 0, 0));
    EXPECT_EQ(source_.HitTest(Centre(source_, "T1")), &source_.Nodes().Item("T1"));
    EXPECT_EQ(source_.HitTest(QPoint(5, 290)), nullptr);

    // Collapsing by the user reports the node and keeps the model in step.
    std::vector<std::string> collapsed;
    QObject::connect(&source_, &jxqt::KeyedTree::Collapse,
                     [&](KeyedNode& node) { collapsed.push_back(node.Key()); });
    // Goes through the widget and not through the node, as a user's click would, so the node has
    // to learn of it from the tree.
    source_.collapseItem(source_.itemAt(Centre(source_, "T1")));
    EXPECT_EQ(collapsed, std::vector<std::string>{"T1"});
    EXPECT_FALSE(source_.Nodes().Item("T1").Expanded());
    // The node lies under the collapsed T1, so showing it has to expand its parent. The click on
    // 1V2 below needs that row visible again.
    source_.EnsureVisible(weight);
    EXPECT_TRUE(source_.Nodes().Item("T1").Expanded());

    // The selected node follows a click, and the program's choice shows as the current item.
    QTest::mouseClick(source_.viewport(), Qt::LeftButton, {}, Centre(source_, "1V2"));
    EXPECT_EQ(source_.Nodes().SelectedItem()->Key(), "1V2");
    source_.Nodes().setSelectedItem(&weight);
    EXPECT_EQ(source_.currentItem()->text(0), "Weight");

    // Removing a source takes its variables along, the selected one too.
    source_.Nodes().Remove(source_.Nodes().Item("T1"));
    EXPECT_EQ(source_.Nodes().Count(), 1);
    EXPECT_EQ(source_.topLevelItem(0)->childCount(), 0);
    EXPECT_EQ(source_.Nodes().SelectedItem(), nullptr);
    EXPECT_EQ(source_.currentItem(), nullptr);
}

TEST_F(TwoTrees, DraggedDataReachTheOtherTreeAsACopy) {
    QObject::connect(&source_, &jxqt::KeyedTree::OLEStartDrag, [](QMimeData* data) { data->setText("t"); });
    std::vector<std::string> over;
    QObject::connect(&target_, &jxqt::KeyedTree::OLEDragOver, [&](const QMimeData*, const QPoint& pos) {
        KeyedNode* node = target_.HitTest(pos);
        // Over 0V1, with tag 1, the highlight moves there. Over the root or an empty place it is
        // set to the node it already marks, so the last accepted node stays.
        target_.Nodes().setDropHighlight(node && node->Tag() > 0 ? node : target_.Nodes().DropHighlight());
        over.push_back(node ? node->Key() : "");
    });
    std::string dropped;
    QObject::connect(&target_, &jxqt::KeyedTree::OLEDragDrop, [&](const QMimeData* data, const QPoint&) {
        // The drop goes to the highlighted node and not to the one under the pointer: released
        // over ROOT, it still reaches 0V1.
        KeyedNode* into = target_.Nodes().DropHighlight();
        dropped = data->text().toStdString() + ":" + (into ? into->Key() : "");
    });

    // The caller owns the data. The events below hold a bare pointer to it, so it has to outlive
    // them.
    std::unique_ptr<QMimeData> data(source_.DragData());
    ASSERT_EQ(data->text(), "t");
    // Entering makes the tree the drag's target; moves and the drop then go to it.
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target_.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    const QPoint points[] = {Centre(target_, "0V1"), Centre(target_, "ROOT")};
    for (const QPoint& at : points) {
        // Copy and move are both offered, and the tree must settle on copy, since a move would
        // tell the source to give up its nodes.
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target_.viewport(), &move);
        EXPECT_TRUE(move.isAccepted());
        EXPECT_EQ(move.dropAction(), Qt::CopyAction);
    }
    EXPECT_EQ(over, (std::vector<std::string>{"0V1", "ROOT"}));
    // The root refused the drop, so the highlight stays where it was accepted.
    EXPECT_EQ(target_.Nodes().DropHighlight()->Key(), "0V1");
    EXPECT_EQ(target_.itemAt(Centre(target_, "0V1"))->background(0).color(),
              target_.palette().color(QPalette::Highlight));
    EXPECT_TRUE(window_.grab().save("qt_keyed_tree_drop.png"));

    QDropEvent drop(Centre(target_, "ROOT"), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target_.viewport(), &drop);
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_EQ(dropped, "t:0V1");
    EXPECT_EQ(source_.Nodes().Count(), 5);  // a copy: the source keeps its nodes

    // Without drag data nothing is dragged.
    QObject::disconnect(&source_, &jxqt::KeyedTree::OLEStartDrag, nullptr, nullptr);
    // The check is that this call returns: a real drag would wait for the mouse to be released.
    source_.OLEDrag();
}

TEST_F(TwoTrees, LabelEditsCanBeCancelledOrTheirTextReplaced) {
    QObject::connect(&target_, &jxqt::KeyedTree::AfterLabelEdit,
                     [](KeyedNode& node, bool& cancel, QString& text) {
                         // Typing "date" in any letter case cancels the edit, and the node keeps
                         // its former text.
                         if (text.compare("date", Qt::CaseInsensitive) == 0) {
                             cancel = true;
                             return;
                         }
                         // With tag 1, "Stamp" becomes "V1 - Stamp". The typed text is put in
                         // last, so a percent sign in it is not taken for a placeholder.
                         text = QString("V%1 - %2").arg(node.Tag()).arg(text);
                     });
    KeyedNode& date = target_.Nodes().Item("0V1");
    const struct {
        QString typed;
        std::string shown;
    } cases[] = {{"Stamp", "V1 - Stamp"}, {"DATE", "V1 - Stamp"}, {"Day", "V1 - Day"}};
    // The turns build on each other: the cancelled "DATE" must leave the text that "Stamp"
    // produced.
    for (const auto& c : cases) {
        target_.StartLabelEdit(date, QString::fromStdString(date.Text()));
        auto* editor = target_.viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text().toStdString(), date.Text());
        editor->setText(c.typed);
        QTest::keyClick(editor, Qt::Key_Return);  // the editor commits and closes on the next turn
        QApplication::processEvents();
        // Removes the closed editor now, or the search for an editor in the next turn could find
        // the old one.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(date.Text(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(target_.itemAt(Centre(target_, "0V1"))->text(0).toStdString(), c.shown);
    }
}

TEST_F(TwoTrees, MouseKeyAndFocusEventsCarryTheirButtonAndKey) {
    QSignalSpy down(&target_, &jxqt::KeyedTree::MouseDown);
    QSignalSpy up(&target_, &jxqt::KeyedTree::MouseUp);
    QSignalSpy keys(&target_, &jxqt::KeyedTree::KeyUp);
    QSignalSpy focus(&target_, &jxqt::KeyedTree::GotFocus);
    QTest::mouseClick(target_.viewport(), Qt::RightButton, {}, Centre(target_, "0V1"));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    // The third argument is the position, and it can be handed to HitTest unchanged.
    EXPECT_EQ(target_.HitTest(down[0][2].toPoint())->Key(), "0V1");
    EXPECT_EQ(up.count(), 1);
    target_.setFocus();
    QApplication::processEvents();
    // Sends a press and a release, of which the release alone is to be reported as KeyUp.
    QTest::keyClick(&target_, Qt::Key_Delete);
    ASSERT_EQ(keys.count(), 1);
    EXPECT_EQ(keys[0][0].toInt(), Qt::Key_Delete);
    // At least one and not exactly one, because the click above may already have given the tree
    // the focus.
    EXPECT_GE(focus.count(), 1);
}

}  // namespace
