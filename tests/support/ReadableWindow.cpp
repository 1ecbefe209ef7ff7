#include "support/ReadableWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QAbstractSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QToolButton>

namespace kevra::test {
namespace {

// A name as long as the name columns keep room for; a text no longer than this is always
// whole. A longer one may be cut where the window has no more room, but never shown from its
// end, nor cut while its grid leaves room unused.
constexpr int kWholeTextLength = 40;

QString nameOf(const QWidget *w)
{
    QString name = w->objectName();
    for (const QWidget *p = w->parentWidget(); name.isEmpty() && p; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            name = QStringLiteral("(in %1)").arg(p->objectName());
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(w->metaObject()->className()), name);
}

// The widest line of a text as drawn in a font.
int textWidth(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// Alignment of a column as its rows in view draw it (an empty cell asks the caption).
Qt::Alignment columnAlignment(const QAbstractItemModel *model, int row, int column)
{
    QVariant a = model->index(row, column).data(Qt::TextAlignmentRole);
    if (!a.isValid())
        a = model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole);
    if (a.metaType() == QMetaType::fromType<Qt::Alignment>())
        return a.value<Qt::Alignment>();
    return a.isValid() ? Qt::Alignment(a.toInt()) : Qt::Alignment(Qt::AlignLeft);
}

// A text cut in a cell: whole it would need `needed` pixels.
struct CutCell {
    int row;
    int column;
    QString text;
    int needed;
};

// An amount as a grid shows one: digits with their separators, in brackets or with a minus for
// a negative one, and with its side for a balance.
bool looksLikeAmount(const QString &text)
{
    static const QRegularExpression amount(QStringLiteral(R"(^\(?-?[\d,]*\d(\.\d+)?\)?( (Dr|Cr))?$)"));
    return amount.match(text.trimmed()).hasMatch();
}

// Every amount column of a grid is in view as the window opens, without a sideways scroll: a
// figure hidden behind a long name is a figure the user does not see. (Name columns give up
// their room first.)
void checkAmountsInView(QTableView *grid, int first, int last, QStringList &faults)
{
    QAbstractItemModel *model = grid->model();
    QHeaderView *header = grid->horizontalHeader();
    const int room = grid->viewport()->width();
    for (int c = 0; c < model->columnCount(); ++c) {
        if (grid->isColumnHidden(c) || grid->columnWidth(c) == 0)
            continue;
        bool amounts = false;
        for (int r = first; r <= last && !amounts; ++r) {
            const QModelIndex index = model->index(r, c);
            const QString text = index.data(Qt::DisplayRole).toString();
            amounts = !text.isEmpty() && looksLikeAmount(text) && text.contains(QLatin1Char('.'))
                      && (columnAlignment(model, r, c) & Qt::AlignRight);
        }
        if (!amounts)
            continue;
        // Where the column stands with the grid scrolled to its left edge, as it opens: after the
        // columns shown before it.
        int left = 0;
        for (int v = 0; v < header->visualIndex(c); ++v)
            if (const int before = header->logicalIndex(v); !grid->isColumnHidden(before))
                left += grid->columnWidth(before);
        const int right = left + grid->columnWidth(c);
        if (right > room)
            faults << QStringLiteral("%1: the amount column \"%2\" (x %3-%4) is out of view, the grid shows %5 px")
                          .arg(nameOf(grid), model->headerData(c, Qt::Horizontal).toString().trimmed())
                          .arg(left)
                          .arg(right)
                          .arg(room);
    }
}

void checkGrid(QTableView *grid, QStringList &faults)
{
    QAbstractItemModel *model = grid->model();
    if (!model || model->rowCount() == 0)
        return;
    QStyle *style = grid->style();
    QHeaderView *header = grid->horizontalHeader();
    const int columns = model->columnCount();
    const auto shown = [&](int c) { return !grid->isColumnHidden(c) && grid->columnWidth(c) > 0; };
    // What each column needs to show its caption and its texts in view whole.
    std::vector<int> need(size_t(columns), 0);
    if (!header->isHidden()) {
        // The caption of the current cell's column is drawn bold.
        QFont bold = header->font();
        bold.setBold(true);
        const QFontMetrics fm(bold);
        if (header->height() < fm.height())
            faults << QStringLiteral("%1: the column captions have no room (header %2 px high)")
                          .arg(nameOf(grid))
                          .arg(header->height());
        const int margins = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < columns; ++c) {
            if (!shown(c))
                continue;
            const QString caption = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            need[size_t(c)] = textWidth(fm, caption) + margins;
            // A blank line in a caption draws its words off the line of the others.
            if (caption.contains(QLatin1Char('\n')) && caption.split(QLatin1Char('\n')).contains(QString()))
                faults << QStringLiteral("%1: caption \"%2\" has a blank line").arg(nameOf(grid), caption);
            if (need[size_t(c)] > grid->columnWidth(c))
                faults << QStringLiteral("%1: caption \"%2\" needs %3 px, column has %4")
                              .arg(nameOf(grid), caption)
                              .arg(need[size_t(c)])
                              .arg(grid->columnWidth(c));
        }
    }
    // Every row in view, as the user first sees them.
    const int first = std::max(0, grid->rowAt(0));
    int last = grid->rowAt(grid->viewport()->height() - 1);
    if (last < 0)
        last = model->rowCount() - 1;
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    std::vector<CutCell> cuts;
    for (int r = first; r <= last; ++r) {
        if (grid->isRowHidden(r))
            continue;
        for (int c = 0; c < columns; ++c) {
            if (!shown(c) || grid->columnSpan(r, c) > 1)
                continue;
            const QModelIndex index = model->index(r, c);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const QVariant font = index.data(Qt::FontRole);
            const QFontMetrics fm(font.isValid() ? font.value<QFont>() : grid->font());
            const int needed = textWidth(fm, text) + margins;
            need[size_t(c)] = std::max(need[size_t(c)], needed);
            if (needed > grid->columnWidth(c))
                cuts.push_back({r, c, text, needed});
        }
    }
    // Room the grid wastes: text columns (left-aligned; centred codes and dates keep their designed
    // widths) wider than anything they show, and blank space right of the last column. A long text cut while that room would hold it is a fault as well.
    int spare = grid->viewport()->width() - header->length();
    for (int c = 0; c < columns; ++c)
        if (shown(c) && !(columnAlignment(model, first, c) & (Qt::AlignRight | Qt::AlignHCenter)))
            spare += std::max(0, grid->columnWidth(c) - need[size_t(c)]);
    // Where every column is in view and no room is left unused, a name gives up its room to the
    // figures beside it: a shortened name is read whole in the other windows, a hidden amount is
    // not read at all.
    int shownWidth = 0;
    for (int c = 0; c < columns; ++c)
        if (!grid->isColumnHidden(c))
            shownWidth += grid->columnWidth(c);
    const bool allInView = shownWidth <= grid->viewport()->width();
    for (const CutCell &cut : cuts) {
        const int width = grid->columnWidth(cut.column);
        if ((cut.text.size() > kWholeTextLength || allInView) && cut.needed - width > spare)
            continue;
        faults << QStringLiteral("%1: row %2 \"%3\" (under \"%4\") needs %5 px, column has %6%7")
                      .arg(nameOf(grid))
                      .arg(cut.row)
                      .arg(cut.text, model->headerData(cut.column, Qt::Horizontal).toString())
                      .arg(cut.needed)
                      .arg(width)
                      .arg(cut.text.size() > kWholeTextLength
                               ? QStringLiteral(" while the grid leaves %1 px unused").arg(spare)
                               : QString());
    }
    checkAmountsInView(grid, first, last, faults);
}

// The rows in view of a list: each text whole within the list.
void checkList(QListView *list, QStringList &faults)
{
    QAbstractItemModel *model = list->model();
    if (!model)
        return;
    const int room = list->viewport()->width();
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    for (int r = 0; r < model->rowCount(list->rootIndex()); ++r) {
        const QModelIndex index = model->index(r, list->modelColumn(), list->rootIndex());
        if (list->isRowHidden(r) || !list->visualRect(index).intersects(list->viewport()->rect()))
            continue;
        const QString text = index.data(Qt::DisplayRole).toString();
        const QVariant font = index.data(Qt::FontRole);
        const QFontMetrics fm(font.isValid() ? font.value<QFont>() : list->font());
        int needed = textWidth(fm, text) + margins;
        if (!index.data(Qt::DecorationRole).isNull())
            needed += list->iconSize().width() + margins;
        if (text.size() <= kWholeTextLength && needed > room)
            faults << QStringLiteral("%1: item \"%2\" needs %3 px, the list has %4")
                          .arg(nameOf(list), text)
                          .arg(needed)
                          .arg(room);
    }
}

// A box the user cannot type into shows its text whole, or at least its start: an amount that
// loses its first digit, or a name shown from its end, reads as another value.
void checkLockedBox(QLineEdit *box, QStringList &faults)
{
    const QString text = box->displayText();
    if (text.isEmpty() || (!box->isReadOnly() && box->isEnabled()))
        return;
    const int needed = box->fontMetrics().horizontalAdvance(text);
    const int room = textRoomOf(box);
    if (needed <= room)
        return;
    const bool fromStart = showsTextFromStart(box);
    if (text.size() <= kWholeTextLength || !fromStart)
        faults << QStringLiteral("%1: locked text \"%2\" needs %3 px, has %4%5")
                      .arg(nameOf(box), text)
                      .arg(needed)
                      .arg(room)
                      .arg(fromStart ? QString() : QStringLiteral(", shown from its end"));
}

// However narrow a box is drawn, it shows the first few characters of its text: a box of a
// dozen pixels reads "Crescent C" for a street and cannot be read at all.
constexpr int kFewCharacters = 16;

QString tooNarrow(const QWidget *box, const QFontMetrics &fm, const QString &text, int room)
{
    const int needed = fm.horizontalAdvance(text.left(kFewCharacters));
    if (needed <= room)
        return QString();
    return QStringLiteral("%1: \"%2\" has %3 px, not even the %4 px of its first %5 characters")
        .arg(nameOf(box), text)
        .arg(room)
        .arg(needed)
        .arg(std::min(int(text.size()), kFewCharacters));
}

void checkBoxWidth(QLineEdit *box, QStringList &faults)
{
    const QString text = box->displayText();
    if (text.isEmpty())
        return;
    if (const QString fault = tooNarrow(box, box->fontMetrics(), text, textRoomOf(box)); !fault.isEmpty())
        faults << fault;
}

void checkListBoxWidth(QComboBox *list, QStringList &faults)
{
    const QString text = list->currentText();
    if (text.isEmpty() || list->isEditable())
        return;
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect room = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    if (const QString fault = tooNarrow(list, list->fontMetrics(), text, room.width()); !fault.isEmpty())
        faults << fault;
}

// No window is larger than the room it opens in: the work area of the screen, or for a child
// window the main window's client area. Nor does it need more than that: a window that cannot
// be shrunk to the room keeps its edges, and its buttons, off the screen.
void checkWindowSize(QWidget *window, QStringList &faults)
{
    QSize room;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window); sub && sub->mdiArea())
        room = sub->mdiArea()->viewport()->size();
    else if (window->isWindow() && window->screen())
        room = window->screen()->availableGeometry().size();
    else
        return;
    const QSize size = window->frameGeometry().size();
    if (size.width() > room.width() || size.height() > room.height())
        faults << QStringLiteral("%1: the window is %2x%3, the room it opens in %4x%5")
                      .arg(nameOf(window))
                      .arg(size.width())
                      .arg(size.height())
                      .arg(room.width())
                      .arg(room.height());
    // The frame adds to the least the contents need.
    const QSize frame = size - window->size();
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize()) + frame;
    if (least.width() > room.width() || least.height() > room.height())
        faults << QStringLiteral("%1: the window cannot be made smaller than %2x%3, the room it opens in is %4x%5")
                      .arg(nameOf(window))
                      .arg(least.width())
                      .arg(least.height())
                      .arg(room.width())
                      .arg(room.height());
}

// A box the user is not in shows its text from the start: a name, an address or a description
// read from its cut end reads as another. The box the user stands in shows where the user is,
// once the user has placed the cursor there: a box just entered, its whole text selected for
// typing over, still reads from its start.
void checkShownFromEnd(QLineEdit *box, QStringList &faults)
{
    if (box->hasFocus() && !box->isReadOnly() && box->selectedText() != box->text())
        return;
    const QString text = box->displayText();
    if (text.isEmpty() || box->fontMetrics().horizontalAdvance(text) <= textRoomOf(box) || showsTextFromStart(box))
        return;
    faults << QStringLiteral("%1: \"%2\" is shown from its end").arg(nameOf(box), text);
}

// Where a widget shows within its window: its rectangle, clipped by every widget around it.
QRect shownRect(const QWidget *w, const QWidget *window)
{
    QRect r(w->mapTo(window, QPoint()), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        r &= QRect(p->mapTo(window, QPoint()), p->size());
    return r & window->rect();
}

// The totals boxes under a grid: right-aligned boxes the user cannot type into, lying just
// below it. Each stays under the column it sums, and shows whole while that column does.
void checkTotals(QWidget *window, QTableView *grid, const QList<QLineEdit *> &boxes, QStringList &faults)
{
    const QRect gridRect(grid->mapTo(window, QPoint()), grid->size());
    std::vector<QLineEdit *> totals;
    for (QLineEdit *box : boxes) {
        const QRect r(box->mapTo(window, QPoint()), box->size());
        if ((box->isReadOnly() || !box->isEnabled()) && (box->alignment() & Qt::AlignRight) && r.top() >= gridRect.bottom() - 2
            && r.top() <= gridRect.bottom() + 40 && r.left() < gridRect.right() && r.right() > gridRect.left())
            totals.push_back(box);
    }
    if (totals.empty())
        return;
    QHeaderView *header = grid->horizontalHeader();
    const QPoint origin = grid->viewport()->mapTo(window, QPoint());
    const QRect view(origin, grid->viewport()->size());
    // Where the grid scrolls sideways, a total lines up with the edges of the column it sums (or
    // of the columns it spans: an amount and its side), or it hides the total it stands for.
    QScrollBar *bar = grid->horizontalScrollBar();
    const bool scrolls = bar->maximum() > bar->minimum();
    const auto look = [&](const QString &when) {
        for (QLineEdit *box : totals) {
            const QRect r(box->mapTo(window, QPoint()), box->size());
            int first = -1;
            int last = -1;
            int nearest = -1;
            for (int v = 0; v < header->count(); ++v) {
                const int c = header->logicalIndex(v);
                if (grid->isColumnHidden(c) || grid->columnWidth(c) == 0)
                    continue;
                const int left = origin.x() + header->sectionViewportPosition(c);
                const int right = left + grid->columnWidth(c) - 1;
                if (first < 0 && std::abs(r.left() - left) <= 3)
                    first = v;
                if (first >= 0 && last < 0 && std::abs(r.right() - right) <= 3)
                    last = v;
                if (left <= r.center().x() && r.center().x() <= right)
                    nearest = c;
            }
            if (!scrolls && (first < 0 || last < 0)) {
                if (shownRect(box, window) != r)
                    faults << QStringLiteral("%1 (\"%2\"): the total is cut by its window").arg(nameOf(box), box->text());
                continue;
            }
            if (first < 0 || last < 0) {
                QString near;
                if (nearest >= 0) {
                    const int left = origin.x() + header->sectionViewportPosition(nearest);
                    near = QStringLiteral(" (over \"%1\" at x %2-%3)")
                               .arg(grid->model()->headerData(nearest, Qt::Horizontal).toString())
                               .arg(left)
                               .arg(left + grid->columnWidth(nearest) - 1);
                }
                faults << QStringLiteral("%1 (\"%2\")%3: the total at x %4-%5 is not under a column of %6%7")
                              .arg(nameOf(box), box->text(), when)
                              .arg(r.left())
                              .arg(r.right())
                              .arg(nameOf(grid), near);
                continue;
            }
            const int firstLeft = origin.x() + header->sectionViewportPosition(header->logicalIndex(first));
            const int lastColumn = header->logicalIndex(last);
            const int lastRight = origin.x() + header->sectionViewportPosition(lastColumn) + grid->columnWidth(lastColumn) - 1;
            const QString caption = grid->model()->headerData(header->logicalIndex(first), Qt::Horizontal).toString();
            if (firstLeft >= view.left() && lastRight <= view.right() && shownRect(box, window) != r)
                faults << QStringLiteral("%1 (\"%2\")%3: the total under \"%4\" is cut by its window")
                              .arg(nameOf(box), box->text(), when, caption);
        }
    };
    look(QString());
    // Scrolled sideways, the totals go with their columns.
    if (scrolls) {
        const int was = bar->value();
        bar->setValue(bar->maximum());
        look(QStringLiteral(" with the grid scrolled to its right"));
        bar->setValue(was);
    }
}
void checkButton(QAbstractButton *button, QStringList &faults)
{
    QString caption = button->text();
    if (caption.isEmpty())
        return;
    int needed = 0;
    if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button)) {
        needed = button->sizeHint().width();
    } else {
        caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        QStyle *style = button->style();
        needed = textWidth(button->fontMetrics(), caption) + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                 + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
    }
    if (needed > button->width())
        faults << QStringLiteral("%1: caption \"%2\" needs %3 px, button has %4")
                      .arg(nameOf(button), button->text())
                      .arg(needed)
                      .arg(button->width());
}

void checkLabel(QLabel *label, QStringList &faults)
{
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
        return;
    const QRect room = label->contentsRect();
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            faults << QStringLiteral("%1: wrapped text \"%2\" needs %3 px height, has %4")
                          .arg(nameOf(label), label->text().left(40))
                          .arg(needed)
                          .arg(label->height());
    } else {
        const int needed = textWidth(label->fontMetrics(), label->text()) + 2 * label->margin() + label->indent();
        if (needed > room.width())
            faults << QStringLiteral("%1: text \"%2\" needs %3 px, has %4")
                          .arg(nameOf(label), label->text())
                          .arg(needed)
                          .arg(room.width());
    }
}

} // namespace

QStringList readabilityFaults(QWidget *window)
{
    QStringList faults;
    checkWindowSize(window, faults);
    for (QComboBox *list : window->findChildren<QComboBox *>())
        if (list->isVisibleTo(window))
            checkListBoxWidth(list, faults);
    for (QTableView *grid : window->findChildren<QTableView *>())
        if (grid->isVisibleTo(window))
            checkGrid(grid, faults);
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->isVisibleTo(window) && !qobject_cast<QHeaderView *>(button->parentWidget()))
            checkButton(button, faults);
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisibleTo(window) && label->pixmap().isNull())
            checkLabel(label, faults);
    for (QListView *list : window->findChildren<QListView *>())
        if (list->isVisibleTo(window))
            checkList(list, faults);
    QList<QLineEdit *> boxes;
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        if (box->isVisibleTo(window) && !qobject_cast<QAbstractSpinBox *>(box->parentWidget())) {
            checkLockedBox(box, faults);
            checkBoxWidth(box, faults);
            if (!box->isReadOnly() && box->isEnabled())
                checkShownFromEnd(box, faults);
            boxes << box;
        }
    for (QTableView *grid : window->findChildren<QTableView *>())
        if (grid->isVisibleTo(window))
            checkTotals(window, grid, boxes, faults);
    return faults;
}

int textRoomOf(const QLineEdit *box)
{
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.rect = box->rect();
    frame.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box);
    const QMargins margins = box->textMargins();
    // QLineEdit keeps 2 pixels clear on either side of its text.
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

QStringList boxesShowingTheirEnd(QWidget *window)
{
    QStringList faults;
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        if (box->isVisibleTo(window) && !qobject_cast<QAbstractSpinBox *>(box->parentWidget()))
            checkShownFromEnd(box, faults);
    return faults;
}

bool showsTextFromStart(QLineEdit *box)
{
    box->repaint(); // a line edit scrolls its text to the cursor as it paints
    return box->cursorPositionAt(QPoint(box->contentsRect().left() + 4, box->height() / 2)) == 0
           && !(QStyle::visualAlignment(box->layoutDirection(), box->alignment()) & Qt::AlignRight);
}

QString boxCutsText(const QLineEdit *box, const QString &text)
{
    const int needed = box->fontMetrics().horizontalAdvance(text);
    const int room = textRoomOf(box);
    if (needed <= room)
        return QString();
    return QStringLiteral("%1: \"%2\" needs %3 px, the box has %4").arg(nameOf(box), text).arg(needed).arg(room);
}

} // namespace kevra::test
