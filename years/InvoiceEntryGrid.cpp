#include "years/InvoiceEntryGrid.h"

#include "common/ui/MsgBox.h"
#include "years/OpeningInvoiceModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace kevra::years {

namespace {
// Plain line editors; Enter stores the cell and moves on, Tab stores it and leaves the grid.
class InvoiceCellDelegate : public QStyledItemDelegate {
public:
    explicit InvoiceCellDelegate(InvoiceEntryGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *editor = new QLineEdit(parent);
        editor->setFrame(false);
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
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                if (key == Qt::Key_Return || key == Qt::Key_Enter)
                    m_grid->moveToNextCell();
                else
                    m_grid->nextInFocusChain()->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    InvoiceEntryGrid *m_grid;
};
} // namespace

InvoiceEntryGrid::InvoiceEntryGrid(QWidget *parent) : QTableView(parent)
{
    setItemDelegate(new InvoiceCellDelegate(this));
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void InvoiceEntryGrid::setInvoiceModel(OpeningInvoiceModel *model)
{
    m_model = model;
    setModel(model);
    for (int c = 0; c < model->columnCount(); ++c)
        setColumnWidth(c, model->headerData(c, Qt::Horizontal, Qt::SizeHintRole).toSize().width());
}

void InvoiceEntryGrid::moveToNextCell()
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

void InvoiceEntryGrid::deleteSelectedRows()
{
    bool removed = false;
    for (int r = m_model->rowCount() - 1; r >= 0; --r) {
        if (selectionModel()->isRowSelected(r, {})) {
            m_model->removeRows(r, 1);
            removed = true;
        }
    }
    if (removed)
        emit totalNeeded();
}

bool InvoiceEntryGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (m_model && trigger != NoEditTriggers && trigger != CurrentChanged && index.isValid()) {
        const QStringList refusals = m_model->editRefusals(index);
        if (!refusals.isEmpty()) {
            for (const QString &text : refusals)
                ui::MsgInfo(text, QString::fromLatin1(SelectInvoiceTitle), this);
            return false;
        }
    }
    return QTableView::edit(index, trigger, event);
}

void InvoiceEntryGrid::keyPressEvent(QKeyEvent *event)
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

} // namespace kevra::years
