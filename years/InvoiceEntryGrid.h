// InvoiceEntryGrid: the entry grid of the opening invoices, a table view over an
// OpeningInvoiceModel. An edit the model refuses (a date before a number, an amount before a
// number and a date) shows its messages, one after the other, and opens no editor; a typed
// date or amount the model refuses leaves the cell as it was, with a message that names it. Enter stores the cell and moves to the
// next cell, wrapping to the next row; Tab leaves the grid; Esc and Del (on rows selected by
// their headers) ask for a new total.
#pragma once

#include "common/ui/EntryGrid.h"

namespace kevra::years {

class OpeningInvoiceModel;

class InvoiceEntryGrid : public ui::EntryGrid {
    Q_OBJECT
public:
    explicit InvoiceEntryGrid(QWidget *parent = nullptr);

    void setInvoiceModel(OpeningInvoiceModel *model);
    OpeningInvoiceModel *invoiceModel() const { return m_model; }
    // moveToNextCell (Enter), deleteSelectedRows and the totalNeeded signal come from EntryGrid.
    // Tab hands the focus to the next widget in the focus chain.
    void leaveGrid(bool forward) override;

protected:
    // The model's refusals are asked before any edit, each message shown in turn.
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    CellRefusal cellEditRefusal(const QModelIndex &index) const override;
    CellRefusal cellValueRefusal(const QModelIndex &index, const QString &typed) const override;
    std::function<void()> rowRestorer(int row) override;
    bool isAmountCell(const QModelIndex &index) const override;

private:
    OpeningInvoiceModel *m_model = nullptr;
};

} // namespace kevra::years
