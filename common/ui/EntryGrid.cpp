#include "common/ui/EntryGrid.h"

#include "common/db/AmountText.h"
#include "common/ui/GridColumns.h"
#include "common/ui/InputFilters.h"
#include "common/ui/MsgBox.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include <functional>

namespace kevra::ui {

namespace {
const QString kPasteTitle = QStringLiteral("Paste");

bool holdsCells(const QString &text)
{
    return text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r');
}

// The colour `share` of the way from `from` to `to`.
QColor mixed(const QColor &from, const QColor &to, qreal share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

// The cell the keys go to, framed in the text colour two pixels thick: the style's own focus
// frame is a thin line of the selection's colour, drawn over a cell filled with that colour.
void markCurrentCell(QPainter *painter, const QRect &cell, const QPalette &palette)
{
    constexpr int thick = 2;
    const QColor ink = palette.color(QPalette::Active, QPalette::Text);
    painter->fillRect(QRect(cell.left(), cell.top(), cell.width(), thick), ink);
    painter->fillRect(QRect(cell.left(), cell.bottom() - thick + 1, cell.width(), thick), ink);
    painter->fillRect(QRect(cell.left(), cell.top(), thick, cell.height()), ink);
    painter->fillRect(QRect(cell.right() - thick + 1, cell.top(), thick, cell.height()), ink);
}
} // namespace

// Opens plain line editors, refuses the edits the grid refuses before the editor exists, and
// turns Enter and Tab into the grid's moves.
class EntryCellDelegate : public QStyledItemDelegate {
public:
    explicit EntryCellDelegate(EntryGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        EntryGrid::CellRefusal refusal = m_grid->cellEditRefusal(index);
        if (refusal.refused) {
            // Shown by the grid once the view has given up the edit, not inside it.
            m_grid->m_refused = true;
            m_grid->m_refusal = std::move(refusal);
            return nullptr;
        }
        auto *editor = new QLineEdit(parent);
        editor->setFrame(false);
        if (m_grid->isAmountCell(index))
            FilterThirdDecimalKey(editor);
        m_grid->prepareEditor(editor, index);
        return editor;
    }

    // The current cell of a grid the user is in is framed; the selection of a grid the user is
    // not in is shown faintly, so that it is never taken for the place the keys go.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool keysHere = m_grid->holdsKeyboardFocus();
        QStyleOptionViewItem cell(option);
        cell.state &= ~QStyle::State_HasFocus;
        if (!keysHere && (cell.state & QStyle::State_Selected)) {
            const QColor faint = mixed(cell.palette.color(QPalette::Active, QPalette::Base),
                                       cell.palette.color(QPalette::Active, QPalette::Highlight), 0.3);
            const QColor text = cell.palette.color(QPalette::Active, QPalette::Text);
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                cell.palette.setColor(group, QPalette::Highlight, faint);
                cell.palette.setColor(group, QPalette::HighlightedText, text);
            }
        }
        QStyledItemDelegate::paint(painter, cell, index);
        if (keysHere && index == m_grid->currentIndex())
            markCurrentCell(painter, option.rect, option.palette);
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<QLineEdit *>(editor)->setText(m_grid->editorText(index));
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (m_grid->m_showingValueRefusal)
            return;
        const QString text = static_cast<QLineEdit *>(editor)->text();
        // Cells pasted into the editor (its context menu, the middle button) fill their own cells.
        EntryGrid::CellRefusal refusal = holdsCells(text) ? m_grid->pasteIntoRow(index, text)
                                         : model->setData(index, text, Qt::EditRole)
                                             ? EntryGrid::CellRefusal{}
                                             : m_grid->cellValueRefusal(index, text);
        if (refusal.refused) {
            // Shown by the grid once the view is done with the editor, not inside the commit.
            m_grid->m_valueRefused = true;
            m_grid->m_valueRefusal = std::move(refusal);
        }
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = qobject_cast<QWidget *>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            auto *keyEvent = static_cast<QKeyEvent *>(event);
            const int key = keyEvent->key();
            const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
            const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
            if (keyEvent->matches(QKeySequence::Paste)) {
                const QString clip = QGuiApplication::clipboard()->text();
                if (holdsCells(clip)) {
                    // Cells from a spreadsheet replace what the cell holds and fill the row.
                    const QModelIndex cell = m_grid->currentIndex();
                    emit closeEditor(editor, NoHint);
                    m_grid->pasteCells(cell, clip);
                    return true;
                }
            }
            if (enter || tab) {
                const bool back = key == Qt::Key_Backtab || (keyEvent->modifiers() & Qt::ShiftModifier);
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                if (enter)
                    m_grid->moveToNextCell();
                else
                    m_grid->leaveGrid(!back);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    EntryGrid *m_grid;
};

EntryGrid::EntryGrid(QWidget *parent) : QTableView(parent)
{
    setItemDelegate(new EntryCellDelegate(this));
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectItems);
    setTabKeyNavigation(false); // Tab leaves the grid; Enter moves from cell to cell
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The mark of the current cell follows the focus into the grid, its cell editors and its
    // panels, and out of them.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        const auto inGrid = [this](const QWidget *w) { return w && (w == this || isAncestorOf(w)); };
        if (inGrid(old) || inGrid(now))
            viewport()->update();
    });
}

EntryGrid::~EntryGrid()
{
    // A grid taken down with the focus gives it up in the base widget's destructor, when the
    // grid is no longer a grid: the watch must not reach it then.
    disconnect(m_focusWatch);
}

bool EntryGrid::holdsKeyboardFocus() const
{
    const QWidget *focused = QApplication::focusWidget();
    return focused && (focused == this || isAncestorOf(focused));
}

QSize EntryGrid::sizeHint() const
{
    QSize hint = QTableView::sizeHint();
    hint.setWidth(std::max(hint.width(), widthToShowColumns(this)));
    const int rows = model() ? model()->rowCount() : 0;
    const int header = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
    const int lines = header + rows * verticalHeader()->defaultSectionSize() + 2 * frameWidth()
                      + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    hint.setHeight(std::max(hint.height(), lines));
    return hint;
}

QString EntryGrid::editorText(const QModelIndex &index) const
{
    return index.data(Qt::EditRole).toString();
}

int EntryGrid::entryColumnCount() const
{
    return model() ? model()->columnCount() : 0;
}

void EntryGrid::moveToNextCell()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    QModelIndex next;
    if (current.column() + 1 < entryColumnCount())
        next = model()->index(current.row(), current.column() + 1);
    else if (current.row() + 1 < model()->rowCount())
        next = model()->index(current.row() + 1, 0);
    if (next.isValid())
        setCurrentIndex(next);
}

void EntryGrid::leaveGrid(bool forward)
{
    QTableView::focusNextPrevChild(forward);
}

bool EntryGrid::deleteSelectedRows()
{
    if (!model())
        return false;
    QList<int> rows;
    for (int r = model()->rowCount() - 1; r >= 0; --r) {
        if (selectionModel()->isRowSelected(r, {}))
            rows << r;
    }
    if (rows.isEmpty())
        return false;
    for (int r : rows) // from the bottom up, so the row numbers stay true
        model()->removeRows(r, 1);
    emit totalNeeded();
    return true;
}

void EntryGrid::selectFirstCell()
{
    if (model() && model()->rowCount() > 0)
        setCurrentIndex(model()->index(0, 0));
}

bool EntryGrid::commitCurrentEditor()
{
    const QModelIndex current = currentIndex();
    QWidget *editor = current.isValid() ? indexWidget(current) : nullptr;
    if (!editor)
        return false;
    QMetaObject::invokeMethod(this, "commitData", Q_ARG(QWidget *, editor));
    return true;
}

bool EntryGrid::commitOpenCell()
{
    m_valueRefused = false;
    commitCurrentEditor();
    const bool refused = m_valueRefused;
    showValueRefusal();
    return !refused;
}

void EntryGrid::abandonEdit()
{
    if (!isEditing())
        return;
    if (QWidget *editor = indexWidget(currentIndex()))
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool EntryGrid::pasteCells(const QModelIndex &cell, const QString &text)
{
    const CellRefusal refusal = pasteIntoRow(cell, text);
    emit totalNeeded();
    if (refusal.refused)
        MsgInfo(refusal.message, refusal.title, this);
    return !refusal.refused;
}

EntryGrid::CellRefusal EntryGrid::pasteIntoRow(const QModelIndex &cell, const QString &text)
{
    if (!model() || !cell.isValid())
        return {};
    QString row = text;
    // A spreadsheet ends a copied row with a line break.
    while (row.endsWith(u'\n') || row.endsWith(u'\r'))
        row.chop(1);
    if (row.contains(u'\n') || row.contains(u'\r')) {
        return {true, QStringLiteral("The text pasted holds more than one row. Paste one row at a time."),
                kPasteTitle};
    }
    const QStringList cells = row.split(u'\t');
    const int room = model()->columnCount() - cell.column();
    if (cells.size() > room) {
        return {true,
                QStringLiteral("The row pasted has %1 cells, but from %2 on this row has %3.")
                    .arg(cells.size())
                    .arg(columnCaption(cell.column()))
                    .arg(room),
                kPasteTitle};
    }
    // Text no cell could take refuses the whole paste before any cell changes.
    for (int i = 0; i < cells.size(); ++i) {
        const QModelIndex target = model()->index(cell.row(), cell.column() + i);
        if (cells[i].trimmed().isEmpty() || !(model()->flags(target) & Qt::ItemIsEditable))
            continue;
        if (CellRefusal refusal = cellValueRefusal(target, cells[i].trimmed()); refusal.refused)
            return refusal;
    }
    // Then cell by cell, as if typed in turn: a description first lets the amounts after it in.
    // What shows only once the cells before it are in (a worked-out amount, one side per line)
    // puts the row back as it was: a refused paste changes nothing.
    const std::function<void()> restoreRow = rowRestorer(cell.row());
    for (int i = 0; i < cells.size(); ++i) {
        const QModelIndex target = model()->index(cell.row(), cell.column() + i);
        const QString value = cells[i].trimmed();
        if (value.isEmpty())
            continue; // an empty cell leaves the cell as it is
        const CellRefusal refusal = pasteIntoCell(target, value);
        if (refusal.refused) {
            restoreRow();
            emit totalNeeded();
            return refusal;
        }
    }
    return {};
}

EntryGrid::CellRefusal EntryGrid::pasteIntoCell(const QModelIndex &target, const QString &value)
{
    if (!(model()->flags(target) & Qt::ItemIsEditable)) {
        // A worked-out cell (an amount of quantity times rate) is pasted over only by its own
        // value.
        const QString shown = target.data(Qt::DisplayRole).toString().trimmed();
        const std::optional<Money> pasted = Money::parse(value), held = Money::parse(shown);
        if (value == shown || (pasted && held && *pasted == *held))
            return {};
        return {true,
                QStringLiteral("%1 is worked out, not typed: \"%2\" cannot be pasted into it.")
                    .arg(columnCaption(target.column()), value),
                kPasteTitle};
    }
    if (CellRefusal refusal = cellEditRefusal(target); refusal.refused)
        return refusal.message.isEmpty() ? pasteRefusal(target, value) : refusal;
    if (model()->setData(target, value, Qt::EditRole))
        return {};
    CellRefusal refusal = cellValueRefusal(target, value);
    if (!refusal.refused || refusal.message.isEmpty())
        refusal = pasteRefusal(target, value);
    return refusal;
}

QString EntryGrid::columnCaption(int column) const
{
    return model()->headerData(column, Qt::Horizontal).toString().trimmed();
}

EntryGrid::CellRefusal EntryGrid::pasteRefusal(const QModelIndex &cell, const QString &value) const
{
    // A cell that takes no edit here, or a value its model did not take.
    const QString text = cellEditRefusal(cell).refused ? QStringLiteral("\"%1\" cannot be pasted into %2.")
                                                       : QStringLiteral("\"%1\" cannot be taken as %2.");
    return {true, text.arg(value, columnCaption(cell.column())), kPasteTitle};
}

void EntryGrid::showValueRefusal()
{
    if (!m_valueRefused)
        return;
    m_valueRefused = false;
    if (m_valueRefusal.message.isEmpty())
        return;
    m_showingValueRefusal = true;
    MsgInfo(m_valueRefusal.message, m_valueRefusal.title, this);
    m_showingValueRefusal = false;
}

EntryGrid::CellRefusal EntryGrid::amountRefusal(const QString &typed, const QString &caption, Money largest)
{
    if (typed.trimmed().isEmpty())
        return {};
    const std::optional<Money> amount = Money::parse(typed);
    if (amount && amount->abs() <= largest)
        return {};
    return refusedAmount(typed, caption, largest);
}

EntryGrid::CellRefusal EntryGrid::refusedAmount(const QString &typed, const QString &caption, Money largest)
{
    const QString refused = QLatin1Char('"') + typed + QStringLiteral("\" cannot be taken as ") + caption.trimmed();
    // Letters, an exponent ("1e5") or a decimal comma: the ceiling is no reason for those.
    if (!readAmountText(typed))
        return {true, refused + QStringLiteral(": it is not a plain number."), QStringLiteral("Invalid Amount")};
    return {true,
            refused + QStringLiteral(": type a number not above ") + largest.toString().remove(QStringLiteral(".00")) +
                QLatin1Char('.'),
            QStringLiteral("Invalid Amount")};
}

bool EntryGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    m_refused = false;
    const bool started = QTableView::edit(index, trigger, event);
    if (m_refused) {
        // The view may report an edit whose editor was never made: no edit is going on.
        m_refused = false;
        if (state() == EditingState)
            setState(NoState);
        if (!m_refusal.message.isEmpty())
            MsgInfo(m_refusal.message, m_refusal.title, this);
        return false;
    }
    return started;
}

void EntryGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    showValueRefusal();
    if (hint == QAbstractItemDelegate::RevertModelCache)
        emit totalNeeded(); // Esc
}

void EntryGrid::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste) && state() != EditingState) {
        if (currentIndex().isValid())
            pasteCells(currentIndex(), QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (state() != EditingState) {
            moveToNextCell();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Escape:
        // The totals are brought up to date, and the key goes on to the window as it does from
        // any other box of it: a dialog closes as its Cancel does.
        emit totalNeeded();
        event->ignore();
        return;
    case Qt::Key_Delete:
        if (currentIndex().isValid() && selectionModel()->isRowSelected(currentIndex().row(), {})) {
            deleteSelectedRows();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

} // namespace kevra::ui
