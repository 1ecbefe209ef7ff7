// AllocationGrid: the allocation grid (AgingGrid) of a customer receipt, a table view over an
// AllocationModel. An edit that may not start is refused before its editor opens, with the
// model's message where it has one; Enter stores the cell and moves to the next one (to the
// next row after the last column), Tab leaves the grid, Esc drops a cell edit and asks for the
// totals, Del deletes the wholly selected rows, F4 asks for the pending-invoices list.
#pragma once

#include "receipts/AllocationModel.h"

#include <QTableView>

namespace kevra::receipts {

class AllocationGrid : public QTableView {
    Q_OBJECT
public:
    explicit AllocationGrid(QWidget *parent = nullptr);

    void setAllocationModel(AllocationModel *model);
    AllocationModel *allocationModel() const { return m_model; }
    void PadGridRows(int capacity);
    void moveToNextCell();
    // Stores what an open cell editor holds (a save while a cell is being typed in).
    void commitOpenEditor();

signals:
    void totalNeeded();
    void pendingInvoicesRequested(); // F4
    void focusEntered(bool entered); // shows and hides the F4 hint

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyboardSearch(const QString &) override {}

private:
    friend class AllocationCellDelegate;
    AllocationModel *m_model = nullptr;
    bool m_refused = false;
    AllocationEditRefusal m_refusal;
};

} // namespace kevra::receipts
