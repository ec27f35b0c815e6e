// What both charts of the control-chart family do alike, whichever it is: the key events, the
// field the user picks in the picker, and the sample data of the design view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <string>
#include <vector>

#include "../ChartTestSupport.h"
#include "PlacedChartFixture.h"
#include "QtTestSupport.h"
#include "charts/control_chart/qt/ControlChart.h"
#include "charts/forecast/qt/Forecast.h"

namespace jxcharts::qt {
namespace {

// Runs the same tests on each chart type of the family, so that behaviour they share is written
// down once. The placed-chart base supplies the chart and its container; Place sets them up, and
// ShowTwoFields adds data and picker entries for the test that needs a choice of fields. The tests
// then send events, pick entries or switch the user mode, and read the result from the chart's
// events, its image and the container's record of changed properties. Members are reached through
// this-> because the base class depends on the template parameter.
template <class C>
class ChartFamilyTest : public testing::PlacedChartTest<C> {
protected:
    // Fields "X" (10, 11, 12 ...) and "Y" (100, 103, 106 ...), both in the picker.
    void ShowTwoFields() {
        auto repository = std::make_shared<jxrep::JxRepository>();
        repository->Fields()->Add("X", jxrep::jxNumeric, 8, 2);
        repository->Fields()->Add("Y", jxrep::jxNumeric, 8, 2);
        for (int32_t r = 1; r <= 12; ++r)
            for (int32_t f = 1; f <= 2; ++f) {
                jxrep::DataValueType cell;
                // For records 1 to 4, X holds 11, 12, 10, 11 and Y holds 103, 106, 109, 112. The
                // two curves differ in shape and range, so a change of field shows in the picture.
                cell.Value = vb::Variant(f == 1 ? 10.0 + r % 3 : 100.0 + 3 * r);
                repository->SetValue(r, f, cell);
            }
        this->chart_.setRepository(repository);
        this->chart_.setChartColors(std::make_shared<jxrep::jxChartColors>());
        auto items = std::make_shared<NavigationItems>();
        items->Add("v1", "X", 0, 1);
        items->Add("v2", "Y", 0, 2);
        this->chart_.setNavigationItems(items);
        // Comes last, so that one drawing takes in the repository, the colours and the entries.
        this->chart_.Refresh();
    }
};

using Family = ::testing::Types<ControlChart, Forecast>;
TYPED_TEST_SUITE(ChartFamilyTest, Family);

// All three events write to one list, so the comparison covers their order and also an event that
// should not have come.
TYPED_TEST(ChartFamilyTest, KeysAreRaisedWithTheirCodeAndShiftAndTypedCharacter) {
    this->Place();
    std::vector<std::string> raised;
    this->chart_.KeyDown.Connect([&](int16_t& key, int16_t& shift) {
        raised.push_back("KeyDown " + std::to_string(key) + " " + std::to_string(shift));
    });
    this->chart_.KeyPress.Connect([&](int16_t& key) { raised.push_back("KeyPress " + std::to_string(key)); });
    this->chart_.KeyUp.Connect([&](int16_t& key, int16_t& shift) {
        raised.push_back("KeyUp " + std::to_string(key) + " " + std::to_string(shift));
    });
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        std::vector<std::string> expected;
    };
    // Shift is passed as 1 and Ctrl as 2. Key_Left arrives as 37, the Windows key code, not as
    // Qt's own number. It types no text, so no KeyPress is expected.
    const std::vector<Case> cases = {
        {Qt::Key_A, Qt::ShiftModifier, "A", {"KeyDown 65 1", "KeyPress 65", "KeyUp 65 1"}},
        {Qt::Key_Left, Qt::ControlModifier, "", {"KeyDown 37 2", "KeyUp 37 2"}},
    };
    for (const Case& c : cases) {
        raised.clear();
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
        QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers, c.text);
        // sendEvent delivers at once, so the list is complete when it is compared.
        QApplication::sendEvent(&this->chart_, &press);
        QApplication::sendEvent(&this->chart_, &release);
        EXPECT_EQ(raised, c.expected) << c.text.toStdString();
    }
}

TYPED_TEST(ChartFamilyTest, APickedFieldIsShownAndToldOnceWithoutANotice) {
    this->Place();
    this->ShowTwoFields();
    std::vector<std::pair<int16_t, int16_t>> changes;
    this->chart_.FieldChanged.Connect([&](int16_t c, int16_t r) { changes.emplace_back(c, r); });
    // The setters above may have left notices; clearing them means that those read at the end come
    // from the picks alone.
    this->container_.ClearChangedProperties();

    this->chart_.Navigation1().PickEntry(1);
    EXPECT_TRUE(changes.empty()) << "the field shown already";
    // A deep copy, so that drawing the next field cannot change the picture kept for comparison.
    const QImage first = this->chart_.BackImage().copy();
    this->chart_.Navigation1().PickEntry(2);
    // Stops the test here if the count is wrong, as changes[0] would not exist in an empty list.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (std::pair<int16_t, int16_t>{2, 2}));
    EXPECT_EQ(this->chart_.DataFieldIndex(), 2);
    EXPECT_NE(this->chart_.BackImage(), first) << "drawn anew";
    const std::vector<std::string>& notices = this->container_.ChangedProperties();
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "DataFieldIndex"), 0)
        << "the user's pick is no property assignment";
}

// Placed in the design view, the chart brings a repository with at least one record of its own.
TYPED_TEST(ChartFamilyTest, TheDesignViewShowsSampleDataAndRunTimeWaitsForTheHost) {
    this->Place(false);
    ASSERT_TRUE(this->chart_.Repository());
    EXPECT_GE(this->chart_.Repository()->RecordCount(), 1);
    this->container_.SetUserMode(true);
    // The user mode has to be set before InitNew, which at run time must leave the chart without a
    // repository until the host assigns one.
    this->chart_.InitNew();
    EXPECT_FALSE(this->chart_.Repository());
}

}  // namespace
}  // namespace jxcharts::qt
