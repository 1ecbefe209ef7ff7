#include "receipts/AllocationGrid.h"

#include "common/ui/AmountBox.h"
#include "common/ui/GridColumns.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace kevra::receipts {

AllocationGrid::AllocationGrid(QWidget *parent) : ui::EntryGrid(parent)
{
    setObjectName(QStringLiteral("AgingGrid"));
}

void AllocationGrid::setAllocationModel(AllocationModel *model)
{
    m_model = model;
    setModel(model);
    sizeColumns();
    // The received amount's caption is the screen's own and may come after the model.
    connect(model, &QAbstractItemModel::headerDataChanged, this, &AllocationGrid::sizeColumns);
    setColumnHidden(ColPartyCode, true);
}

void AllocationGrid::sizeColumns()
{
    for (int c = 0; c < AllocationColumnCount; ++c) {
        // The invoice number and the tax rate are short; the rest are dates and amounts.
        QString typical = ui::TypicalAmount;
        if (c == ColInvoiceDate)
            typical = ui::TypicalDate;
        else if (c == ColInvoiceNo || c == ColRate)
            typical.clear();
        ui::sizeColumn(this, c, AllocationModel::widthTwips(c) / 15, typical);
    }
    updateGeometry();
}

void AllocationGrid::PadGridRows(int capacity)
{
    m_model->PadGridRows(capacity);
    selectFirstCell();
    // The row header takes its width from the rows now, not when first shown, so the screen
    // opens with room for it.
    doItemsLayout();
    updateGeometry();
}

bool AllocationGrid::commitOpenEditor()
{
    return commitOpenCell();
}

ui::EntryGrid::CellRefusal AllocationGrid::cellEditRefusal(const QModelIndex &index) const
{
    const AllocationEditRefusal refusal = m_model->editRefusal(index);
    return {refusal.refused, refusal.message, refusal.title};
}

ui::EntryGrid::CellRefusal AllocationGrid::cellValueRefusal(const QModelIndex &index, const QString &typed) const
{
    if (!isAmountCell(index))
        return {};
    return amountRefusal(typed, m_model->headerData(index.column(), Qt::Horizontal).toString(),
                         Money::fromCents(MaxAllocationAmountCents));
}

std::function<void()> AllocationGrid::rowRestorer(int row)
{
    return [model = m_model, row, values = m_model->rows().at(size_t(row))] { model->putRow(row, values); };
}

bool AllocationGrid::isAmountCell(const QModelIndex &index) const
{
    return index.column() >= ColWHTax && index.column() <= ColCredited;
}

void AllocationGrid::prepareEditor(QLineEdit *editor, const QModelIndex &) const
{
    editor->setMaxLength(ui::AmountTextLength);
}

void AllocationGrid::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F4:
        emit pendingInvoicesRequested();
        event->accept();
        return;
    case Qt::Key_Delete:
        // Any wholly selected row goes, wherever the current cell is.
        if (deleteSelectedRows()) {
            event->accept();
            return;
        }
        break;
    default: break;
    }
    ui::EntryGrid::keyPressEvent(event);
}

void AllocationGrid::focusInEvent(QFocusEvent *event)
{
    ui::EntryGrid::focusInEvent(event);
    emit focusEntered(true);
}

void AllocationGrid::focusOutEvent(QFocusEvent *event)
{
    ui::EntryGrid::focusOutEvent(event);
    // The cell editor is part of the grid: the hint stays while a cell is typed in.
    if (!isAncestorOf(QApplication::focusWidget()))
        emit focusEntered(false);
}

} // namespace kevra::receipts
