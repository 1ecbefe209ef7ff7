#include "receipts/AllocationGrid.h"

#include "common/ui/MsgBox.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace kevra::receipts {

class AllocationCellDelegate : public QStyledItemDelegate {
public:
    explicit AllocationCellDelegate(AllocationGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const AllocationEditRefusal refusal = m_grid->m_model->editRefusal(index);
        if (refusal.refused) {
            // Shown by the grid once the view has given up the edit, not inside it.
            m_grid->m_refused = true;
            m_grid->m_refusal = refusal;
            return nullptr;
        }
        auto *editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setMaxLength(14);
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
            auto *key = static_cast<QKeyEvent *>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
            if (enter || tab) {
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                if (enter)
                    m_grid->moveToNextCell();
                else
                    m_grid->focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    AllocationGrid *m_grid;
};

AllocationGrid::AllocationGrid(QWidget *parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("AgingGrid"));
    setItemDelegate(new AllocationCellDelegate(this));
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setSelectionMode(ExtendedSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void AllocationGrid::setAllocationModel(AllocationModel *model)
{
    m_model = model;
    setModel(model);
    for (int c = 0; c < AllocationColumnCount; ++c)
        setColumnWidth(c, AllocationModel::widthTwips(c) / 15);
    setColumnHidden(ColPartyCode, true);
}

void AllocationGrid::PadGridRows(int capacity)
{
    m_model->PadGridRows(capacity);
    if (m_model->rowCount() > 0)
        setCurrentIndex(m_model->index(0, 0));
}

void AllocationGrid::moveToNextCell()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    QModelIndex next;
    if (current.column() + 1 < ColPartyCode)
        next = m_model->index(current.row(), current.column() + 1);
    else if (current.row() + 1 < m_model->rowCount())
        next = m_model->index(current.row() + 1, 0);
    if (next.isValid())
        setCurrentIndex(next);
}

void AllocationGrid::commitOpenEditor()
{
    const QModelIndex current = currentIndex();
    if (QWidget *editor = current.isValid() ? indexWidget(current) : nullptr)
        QMetaObject::invokeMethod(this, "commitData", Q_ARG(QWidget *, editor));
}

bool AllocationGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    m_refused = false;
    const bool started = QTableView::edit(index, trigger, event);
    if (m_refused) {
        m_refused = false;
        if (state() == EditingState)
            setState(NoState);
        if (!m_refusal.message.isEmpty())
            ui::MsgInfo(m_refusal.message, m_refusal.title, this);
        return false;
    }
    return started;
}

void AllocationGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    if (hint == QAbstractItemDelegate::RevertModelCache)
        emit totalNeeded(); // Esc
}

void AllocationGrid::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F4:
        emit pendingInvoicesRequested();
        event->accept();
        return;
    case Qt::Key_Escape:
        emit totalNeeded();
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (state() != EditingState) {
            moveToNextCell();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Delete: {
        QList<int> rows;
        for (int r = m_model->rowCount() - 1; r >= 0; --r) {
            if (selectionModel()->isRowSelected(r, {}))
                rows << r;
        }
        if (!rows.isEmpty()) {
            for (int r : rows) // from the bottom up, so the row numbers stay true
                m_model->removeRows(r, 1);
            emit totalNeeded();
            event->accept();
            return;
        }
        break;
    }
    default: break;
    }
    QTableView::keyPressEvent(event);
}

void AllocationGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    emit focusEntered(true);
}

void AllocationGrid::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    // The cell editor is part of the grid: the hint stays while a cell is typed in.
    if (!isAncestorOf(QApplication::focusWidget()))
        emit focusEntered(false);
}

} // namespace kevra::receipts
