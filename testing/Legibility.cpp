#include "testing/Legibility.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <algorithm>
#include <typeinfo>

#include "platform/qt/grid/Grid.h"
#include "platform/qt/grid/GridModel.h"

namespace jxtesting {
namespace {

std::string Name(const QWidget& w) {
    const QString name = w.objectName().isEmpty() ? QString("(unnamed)") : w.objectName();
    return std::string(w.metaObject()->className()) + " " + name.toStdString();
}

// A caption as it shows: "&&" is one ampersand and a single one marks the mnemonic.
QString Shown(QString text) {
    text.replace("&&", QChar(0x1));
    text.remove('&');
    text.replace(QChar(0x1), "&");
    return text;
}

// The widest line of `text` and the height of its lines, in `metrics`.
QSize TextSize(const QString& text, const QFontMetrics& metrics) {
    const QStringList lines = text.split('\n');
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    // The last line needs its letters above the baseline; descenders may touch the edge.
    const int height = static_cast<int>(lines.size() - 1) * metrics.lineSpacing() + metrics.ascent();
    return {width, height};
}

// `rect` of `widget` in the window's coordinates, cut by every parent up to the window.
QRect VisiblePart(const QWidget& widget, QRect rect) {
    const QWidget* window = widget.window();
    rect.translate(widget.mapTo(window, QPoint(0, 0)));
    for (const QWidget* p = widget.parentWidget(); p; p = p->parentWidget()) {
        const QRect parent(p == window ? QPoint(0, 0) : p->mapTo(window, QPoint(0, 0)), p->size());
        rect &= parent;
        if (p == window) break;
    }
    return rect;
}

class Checker {
public:
    std::vector<std::string> cuts;

    void Check(QWidget& window) {
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&window) || w->window() != window.window()) continue;
            // A widget its parents leave no room for at all is out of sight by design (the narrow
            // form of a window that widens); one they cut in part is cut.
            if (VisiblePart(*w, w->rect()).isEmpty()) continue;
            // A label of a class of its own draws its text itself (a vertical caption, ...):
            // its own tests check it.
            if (auto* label = qobject_cast<QLabel*>(w); label && typeid(*label) == typeid(QLabel))
                CheckLabel(*label);
            else if (label)
                continue;
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                CheckButton(*button);
            else if (auto* box = qobject_cast<QGroupBox*>(w))
                CheckGroupBox(*box);
            else if (auto* grid = qobject_cast<jxgrid::Grid*>(w))
                CheckGrid(*grid);
            else if (auto* header = qobject_cast<QHeaderView*>(w))
                CheckHeader(*header);
            else if (auto* combo = qobject_cast<QComboBox*>(w))
                CheckComboBox(*combo);
            else if (auto* list = qobject_cast<QListView*>(w);
                     list && !list->parentWidget()->inherits("QComboBoxPrivateContainer"))
                CheckList(*list);
            if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) CheckScrollBars(*area);
        }
    }

private:
    void Cut(const QWidget& w, const QString& text, const std::string& what) {
        cuts.push_back(Name(w) + " \"" + text.toStdString() + "\": " + what);
    }

    // The text's rectangle must lie inside the widget's room, inside its parents, and under no
    // sibling that stands above it.
    void CheckPlaced(const QWidget& w, const QString& text, QSize need, const QRect& room,
                     Qt::Alignment align) {
        if (need.width() > room.width() || need.height() > room.height()) {
            Cut(w, text,
                "needs " + std::to_string(need.width()) + " x " + std::to_string(need.height()) +
                    " px, has " + std::to_string(room.width()) + " x " + std::to_string(room.height()));
            return;
        }
        const QRect textRect = QStyle::alignedRect(w.layoutDirection(), align, need, room);
        const QRect inWindow = textRect.translated(w.mapTo(w.window(), QPoint(0, 0)));
        if (VisiblePart(w, textRect) != inWindow) {
            Cut(w, text, "runs outside its parent");
            return;
        }
        const QWidget* parent = w.parentWidget();
        if (!parent) return;
        const QObjectList& siblings = parent->children();
        const qsizetype own = siblings.indexOf(const_cast<QWidget*>(&w));
        const QRect inParent = textRect.translated(w.pos());
        for (qsizetype i = own + 1; i < siblings.size(); ++i) {
            auto* sibling = qobject_cast<QWidget*>(siblings[i]);
            if (!sibling || !sibling->isVisibleTo(w.window()) || sibling->isWindow()) continue;
            if (sibling->geometry().intersects(inParent)) {
                Cut(w, text, "is covered by " + Name(*sibling));
                return;
            }
        }
    }

    void CheckLabel(QLabel& label) {
        QString text = label.text();
        if (text.isEmpty()) return;
        const QRect room =
            label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
        const bool rich = label.textFormat() == Qt::RichText ||
                          (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        QSize need;
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(label.font());
            document.setDocumentMargin(0);
            document.setHtml(text);
            if (label.wordWrap()) document.setTextWidth(room.width());
            need = QSize(static_cast<int>(label.wordWrap() ? room.width() : document.idealWidth()),
                         static_cast<int>(document.size().height()) - QFontMetrics(label.font()).descent());
            text = document.toPlainText();
        } else {
            if (label.buddy()) text = Shown(text);
            const QFontMetrics metrics(label.font());
            if (label.wordWrap()) {
                const QRect bound = metrics.boundingRect(room, Qt::TextWordWrap | label.alignment(), text);
                need = QSize(std::min(bound.width(), room.width()), bound.height() - metrics.descent());
            } else {
                need = TextSize(text, metrics);
            }
        }
        CheckPlaced(label, text, need, room, label.alignment());
    }

    void CheckButton(QAbstractButton& button) {
        const QString text = Shown(button.text());
        if (text.isEmpty() || button.inherits("QToolButton")) return;
        QStyle* style = button.style();
        QRect room;
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        if (auto* check = qobject_cast<QCheckBox*>(&button)) {
            QStyleOptionButton option;
            option.initFrom(check);
            room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        } else if (auto* radio = qobject_cast<QRadioButton*>(&button)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        } else {
            // A push button's caption may use the button's margins but not its bevel.
            const int bevel = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
            room = button.rect().adjusted(bevel, bevel, -bevel, -bevel);
            align = Qt::AlignCenter;
        }
        QSize need = TextSize(text, QFontMetrics(button.font()));
        if (!button.icon().isNull()) need.rwidth() += button.iconSize().width() + 4;
        CheckPlaced(button, text, need, room, align);
    }

    void CheckGroupBox(QGroupBox& box) {
        const QString title = Shown(box.title());
        if (title.isEmpty()) return;
        QStyleOptionGroupBox option;
        option.initFrom(&box);
        option.text = box.title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (box.isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label =
            box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
        const QSize need = TextSize(title, QFontMetrics(box.font()));
        const QRect room = label.intersected(box.rect());
        CheckPlaced(box, title, need, room, Qt::AlignLeft | Qt::AlignVCenter);
    }

    // The texts of the fixed rows and columns in view, each in its cell with the empty cells to
    // its right it runs into.
    void CheckGrid(jxgrid::Grid& grid) {
        const jxgrid::GridModel& model = grid.Model();
        const QRect view = grid.viewport()->rect();
        for (int row = 0; row < model.Rows(); ++row)
            for (int col = 0; col < model.Cols(); ++col) {
                if (row >= model.FixedRows() && col >= model.FixedCols()) continue;
                const std::string text = model.TextMatrix(row, col);
                QRect cell = grid.CellRect(row, col);
                if (text.empty() || cell.isEmpty()) continue;
                for (int next = col + 1; next < model.Cols() && model.TextMatrix(row, next).empty(); ++next) {
                    const QRect right = grid.CellRect(row, next);
                    if (right.isEmpty()) break;
                    cell.setRight(right.right());
                }
                // A cell the view's edge cuts where the grid scrolls on shows whole when scrolled to.
                const QScrollBar* across = grid.horizontalScrollBar();
                const QScrollBar* down = grid.verticalScrollBar();
                if (cell.right() > view.right() && Scrolls(across, across->maximum())) continue;
                if (cell.left() < view.left() && Scrolls(across, across->minimum())) continue;
                if (cell.bottom() > view.bottom() && Scrolls(down, down->maximum())) continue;
                if (cell.top() < view.top() && Scrolls(down, down->minimum())) continue;
                cell &= view;
                const QString shown = QString::fromStdString(text);
                int need = 0;
                for (const QString& line : shown.split(QRegularExpression("\r?\n")))
                    need =
                        std::max(need, grid.LineWidthPixels(line.toStdString(), model.Format(row, col).bold));
                if (need > cell.width() + 1)
                    Cut(grid, shown,
                        "header cell " + std::to_string(row) + "," + std::to_string(col) + " needs " +
                            std::to_string(need) + " px, has " + std::to_string(cell.width()));
            }
    }

    // Whether `bar` can move on towards `end` (it may show only once the grid is laid out).
    static bool Scrolls(const QScrollBar* bar, int end) { return bar->value() != end; }

    void CheckHeader(QHeaderView& header) {
        QAbstractItemModel* model = header.model();
        if (!model) return;
        const int margin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        const QFontMetrics metrics(header.font());
        for (int section = 0; section < header.count(); ++section) {
            if (header.isSectionHidden(section)) continue;
            const QString text = model->headerData(section, header.orientation()).toString();
            if (text.isEmpty()) continue;
            const int need = (header.orientation() == Qt::Horizontal ? metrics.horizontalAdvance(text)
                                                                     : metrics.height()) +
                             margin;
            if (need > header.sectionSize(section))
                Cut(header, text,
                    "section needs " + std::to_string(need) + " px, has " +
                        std::to_string(header.sectionSize(section)));
        }
    }

    // The entry a list box shows now fits its box; every other entry fits the box or the drop-down
    // the window gives it. Qt's own widening of a drop-down to its entries is left out, so what
    // this checks is the width the window chose.
    void CheckComboBox(QComboBox& combo) {
        if (combo.isEditable()) return;
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = false;
        const QRect field =
            combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
        const QFontMetrics metrics(combo.font());
        auto need = [&](int item) {
            int width = metrics.horizontalAdvance(combo.itemText(item));
            if (!combo.itemIcon(item).isNull()) width += combo.iconSize().width() + 4;
            return width;
        };
        const int current = combo.currentIndex();
        if (current >= 0 && !combo.currentText().isEmpty() && need(current) > field.width()) {
            Cut(combo, combo.currentText(),
                "entry needs " + std::to_string(need(current)) + " px, has " + std::to_string(field.width()));
            return;
        }
        const int list = DropDownWidth(combo, option);
        // An entry of the drop-down keeps an item's text margin on either side.
        const int margin = combo.view()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        for (int item = 0; item < combo.count(); ++item) {
            const QString text = combo.itemText(item);
            if (text.isEmpty() || need(item) <= field.width()) continue;
            const int entry = need(item) + 2 * margin;
            if (entry > list) {
                Cut(combo, text,
                    "list entry needs " + std::to_string(entry) + " px, has " + std::to_string(list) +
                        " in the drop-down and " + std::to_string(field.width()) + " in the box");
                return;
            }
        }
    }

    // The room inside a list box's drop-down: the box's width or the list's minimum, less the
    // frame and the scroll bar of a long list.
    static int DropDownWidth(QComboBox& combo, const QStyleOptionComboBox& option) {
        QAbstractItemView& view = *combo.view();
        const QRect popup = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxListBoxPopup, &combo);
        int frame = 0;
        if (auto* container = qobject_cast<QFrame*>(view.parentWidget())) frame = container->frameWidth();
        int width = std::max(popup.width() - 2 * frame, view.minimumWidth());
        if (combo.count() > combo.maxVisibleItems())
            width -= view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
        return width;
    }

    // Every entry of a list shows whole without scrolling sideways.
    void CheckList(QListView& list) {
        if (list.viewMode() != QListView::ListMode || !list.model()) return;
        const QRect view = list.viewport()->rect();
        QAbstractItemModel& model = *list.model();
        for (int row = 0; row < model.rowCount(list.rootIndex()); ++row) {
            if (list.isRowHidden(row)) continue;
            const QModelIndex index = model.index(row, list.modelColumn(), list.rootIndex());
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty()) continue;
            // The row's own width: a list's rows are as wide as its widest.
            QRect item = list.visualRect(index);
            item.setWidth(list.sizeHintForIndex(index).width());
            // Rows above or below the view are reached by scrolling down.
            if (item.bottom() < view.top() || item.top() > view.bottom()) continue;
            if (item.left() < view.left() || item.right() > view.right())
                Cut(list, text,
                    "entry needs " + std::to_string(item.width()) + " px, has " +
                        std::to_string(view.right() - std::max(0, item.left())));
        }
    }

    void CheckScrollBars(QAbstractScrollArea& area) {
        // A bar shown always is the window's choice; one shown as needed must have work.
        const std::pair<QScrollBar*, Qt::ScrollBarPolicy> bars[] = {
            {area.horizontalScrollBar(), area.horizontalScrollBarPolicy()},
            {area.verticalScrollBar(), area.verticalScrollBarPolicy()}};
        auto idle = [&](QScrollBar* bar, Qt::ScrollBarPolicy policy) {
            return policy == Qt::ScrollBarAsNeeded && bar->isVisibleTo(area.window()) &&
                   bar->maximum() <= bar->minimum();
        };
        for (const auto& [bar, policy] : bars) {
            if (!idle(bar, policy)) continue;
            // The area shows or hides a bar in a call queued when the bar's range changes: a view
            // whose rows changed just now (a folder tree following the disk) has that call still
            // to come. Only a bar that stays once it ran has nothing to scroll.
            QCoreApplication::sendPostedEvents(&area, QEvent::MetaCall);
            if (idle(bar, policy)) cuts.push_back(Name(area) + " shows a scroll bar with nothing to scroll");
        }
    }
};

}  // namespace

std::vector<std::string> CutTexts(QWidget& window) {
    Checker checker;
    checker.Check(window);
    return checker.cuts;
}

namespace {

// Lets queued layout finish: a scroll area shows or hides its bars one pass after their range
// changed, and a chart drawn at its first paint may change the ranges of the grids beside it.
void Settle() {
    for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
}

}  // namespace

std::vector<std::string> CutTextsOnScreen(QWidget& window, QSize screen) {
    const bool fixed = window.minimumSize() == window.maximumSize();
    if (!fixed) window.resize(window.size().boundedTo(screen).expandedTo(window.minimumSize()));
    window.show();
    Settle();
    // The frame takes its part of the screen too.
    const QSize room = screen - (window.frameGeometry().size() - window.size());
    if (!fixed && (window.width() > room.width() || window.height() > room.height())) {
        window.resize(window.size().boundedTo(room).expandedTo(window.minimumSize()));
        Settle();
    }
    std::vector<std::string> cuts = CutTexts(window);
    const QSize frame = window.frameGeometry().size();
    if (frame.width() > screen.width() || frame.height() > screen.height())
        cuts.push_back(Name(window) + " is larger than the screen");
    // Then as the user makes it fill the screen.
    const QSize filled = room.boundedTo(window.maximumSize()).expandedTo(window.minimumSize());
    if (!fixed && window.size() != filled) {
        window.resize(filled);
        Settle();
        for (const std::string& cut : CutTexts(window)) cuts.push_back("filling the screen: " + cut);
    }
    return cuts;
}

}  // namespace jxtesting
