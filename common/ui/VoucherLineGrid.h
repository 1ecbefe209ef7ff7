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

#include "common/ui/VoucherLineModel.h"

#include <QTableView>

class QLineEdit;

namespace kevra::ui {

class VoucherLineGrid : public QTableView {
    Q_OBJECT
public:
    explicit VoucherLineGrid(QWidget *parent = nullptr);

    // Shows the model with its columns' captions and widths.
    void setLineModel(VoucherLineModel *model);
    VoucherLineModel *lineModel() const { return m_model; }

    // Pads the rows to the capacity and makes the first row current.
    void PadGridRows(int capacity);
    // Enter: the next cell, or the first cell of the next row.
    void moveToNextCell();
    // Tab: the focus leaves the grid.
    void leaveGrid(bool forward);
    // Deletes the rows that are wholly selected; the total follows.
    void deleteSelectedRows();
    // A cell editor is open.
    bool isEditing() const { return state() == EditingState; }

signals:
    void totalNeeded();
    // An edit of an account code cell started; the picker follows the editor's typing.
    void accountCodeEditStarted(QLineEdit *editor, const QModelIndex &index);
    // The current cell moved (RowColChange).
    void currentCellChanged(const QModelIndex &current, const QModelIndex &previous);

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    // Typing on a cell that refuses the edit must not jump to another row.
    void keyboardSearch(const QString &) override {}

private:
    friend class LineCellDelegate;
    VoucherLineModel *m_model = nullptr;
    bool m_refused = false;
    QString m_refusalMessage;
};

} // namespace kevra::ui
