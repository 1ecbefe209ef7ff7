#include "common/ui/VoucherLineGrid.h"

#include "common/ui/MsgBox.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace kevra::ui {

// Opens plain line editors, refuses the edits the model refuses before the editor exists, and
// turns Enter and Tab into the grid's moves.
class LineCellDelegate : public QStyledItemDelegate {
public:
    explicit LineCellDelegate(VoucherLineGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const EditRefusal refusal = m_grid->m_model->editRefusal(index);
        if (refusal.refused) {
            // Shown by the grid once the view has given up the edit, not inside it.
            m_grid->m_refused = true;
            m_grid->m_refusalMessage = refusal.message;
            return nullptr;
        }
        auto *editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setAlignment(m_grid->m_model->columns()[index.column()].alignment);
        return editor;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<QLineEdit *>(editor)->setText(index.data(Qt::EditRole).toString());
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        model->setData(index, static_cast<QLineEdit *>(editor)->text(), Qt::EditRole);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = qobject_cast<QWidget *>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
            const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
            if (enter || tab) {
                const bool back = key == Qt::Key_Backtab ||
                                  (static_cast<QKeyEvent *>(event)->modifiers() & Qt::ShiftModifier);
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
    VoucherLineGrid *m_grid;
};

VoucherLineGrid::VoucherLineGrid(QWidget *parent) : QTableView(parent)
{
    setItemDelegate(new LineCellDelegate(this));
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectItems);
    setTabKeyNavigation(false); // Tab leaves the grid; Enter moves from cell to cell
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void VoucherLineGrid::setLineModel(VoucherLineModel *model)
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    setModel(model);
    for (int c = 0; c < model->columns().size(); ++c)
        setColumnWidth(c, model->columns()[c].widthTwips / 15);
    connect(model, &VoucherLineModel::amountEdited, this, &VoucherLineGrid::totalNeeded);
}

void VoucherLineGrid::PadGridRows(int capacity)
{
    m_model->PadGridRows(capacity);
    if (m_model->rowCount() > 0)
        setCurrentIndex(m_model->index(0, 0));
}

void VoucherLineGrid::moveToNextCell()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    QModelIndex next;
    if (current.column() + 1 < m_model->columnCount())
        next = m_model->index(current.row(), current.column() + 1);
    else if (current.row() + 1 < m_model->rowCount())
        next = m_model->index(current.row() + 1, 0);
    if (next.isValid())
        setCurrentIndex(next);
}

void VoucherLineGrid::leaveGrid(bool forward)
{
    QTableView::focusNextPrevChild(forward);
}

void VoucherLineGrid::deleteSelectedRows()
{
    QList<int> rows;
    for (int r = m_model->rowCount() - 1; r >= 0; --r) {
        if (selectionModel()->isRowSelected(r, {}))
            rows << r;
    }
    if (rows.isEmpty())
        return;
    for (int r : rows) // from the bottom up, so the row numbers stay true
        m_model->removeRows(r, 1);
    emit totalNeeded();
}

bool VoucherLineGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    m_refused = false;
    const bool started = QTableView::edit(index, trigger, event);
    if (m_refused) {
        // The view may report an edit whose editor was never made: no edit is going on.
        m_refused = false;
        if (state() == EditingState)
            setState(NoState);
        if (!m_refusalMessage.isEmpty())
            MsgInfo(m_refusalMessage, QString::fromLatin1(SelectAccountTitle), this);
        return false;
    }
    if (started && index.column() == m_model->codeColumn()) {
        if (auto *editor = qobject_cast<QLineEdit *>(indexWidget(index)))
            emit accountCodeEditStarted(editor, index);
    }
    return started;
}

void VoucherLineGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    if (hint == QAbstractItemDelegate::RevertModelCache)
        emit totalNeeded(); // Esc
}

void VoucherLineGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    emit currentCellChanged(current, previous);
}

void VoucherLineGrid::keyPressEvent(QKeyEvent *event)
{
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
        emit totalNeeded();
        event->accept();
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
