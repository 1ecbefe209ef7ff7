// VoucherLineGrid: the entry grid of the voucher, invoice, receipt and opening-balance screens,
// a table view over a VoucherLineModel.
//
// Keys: Enter stores the cell and moves to the next cell, wrapping to the account column of the
// next row; Tab stores the cell and leaves the grid; Esc drops a cell edit; Del deletes the
// selected row (select it by its row header). An edit that may not start is refused before the
// editor opens, with the column's "Select account ..." message (title "Select Account") where it
// has one; a typed value the column refuses leaves the cell as it was, silently.
// totalNeeded() asks the screen to recompute its totals: after an amount is stored, a row is
// deleted, or Esc is pressed.
//
// Usage:
//     Grid = new VoucherLineGrid(PettyFrame);
//     Lines = new VoucherLineModel(session.AccListRst, PaymentLineColumns(), this);
//     Grid->setLineModel(Lines);
//     Grid->PadGridRows(PaymentGridCapacity);
//     connect(Grid, &VoucherLineGrid::totalNeeded, this, &BankPayments::TotalGridValue);
//     Picker->attachGrid(Grid);            // the account list of the code column
#pragma once

#include "common/ui/EntryGrid.h"
#include "common/ui/VoucherLineModel.h"

class QLineEdit;

namespace kevra::ui {

class VoucherLineGrid : public EntryGrid {
    Q_OBJECT
public:
    explicit VoucherLineGrid(QWidget *parent = nullptr);

    // Shows the model with its columns' captions and widths.
    void setLineModel(VoucherLineModel *model);
    VoucherLineModel *lineModel() const { return m_model; }

    // Pads the rows to the capacity and makes the first row current.
    void PadGridRows(int capacity);
    // Room for every column and line, and for a description as long as a name.
    QSize sizeHint() const override;
    // moveToNextCell (Enter), leaveGrid (Tab), deleteSelectedRows, isEditing and the
    // totalNeeded signal come from EntryGrid.

signals:
    // An edit of an account code cell started; the picker follows the editor's typing.
    void accountCodeEditStarted(QLineEdit *editor, const QModelIndex &index);
    // The current cell moved (RowColChange).
    void currentCellChanged(const QModelIndex &current, const QModelIndex &previous);

protected:
    CellRefusal cellEditRefusal(const QModelIndex &index) const override;
    CellRefusal cellValueRefusal(const QModelIndex &index, const QString &typed) const override;
    // A credit pasted beside a debit (or the other way), a code no account bears: named.
    CellRefusal pasteRefusal(const QModelIndex &cell, const QString &value) const override;
    std::function<void()> rowRestorer(int row) override;
    bool isAmountCell(const QModelIndex &index) const override;
    void prepareEditor(QLineEdit *editor, const QModelIndex &index) const override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    VoucherLineModel *m_model = nullptr;
    int m_desc = -1; // the description column, which takes the room left
    int m_name = -1; // the account name column, served first up to a long name
    int m_nameWidth = 0; // the name column's own width
};

} // namespace kevra::ui
