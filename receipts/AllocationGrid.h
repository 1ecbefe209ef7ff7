// AllocationGrid: the allocation grid (AgingGrid) of a customer receipt, a table view over an
// AllocationModel. An edit that may not start is refused before its editor opens, with the
// model's message where it has one; Enter stores the cell and moves to the next one (to the
// next row after the last column), Tab leaves the grid, Esc drops a cell edit and asks for the
// totals, Del deletes the wholly selected rows, F4 asks for the pending-invoices list.
#pragma once

#include "common/ui/EntryGrid.h"
#include "receipts/AllocationModel.h"

namespace kevra::receipts {

class AllocationGrid : public ui::EntryGrid {
    Q_OBJECT
public:
    explicit AllocationGrid(QWidget *parent = nullptr);

    void setAllocationModel(AllocationModel *model);
    AllocationModel *allocationModel() const { return m_model; }
    void PadGridRows(int capacity);
    // moveToNextCell (Enter; the hidden party code column is skipped) and the totalNeeded
    // signal come from EntryGrid.
    // Stores what an open cell editor holds (a save while a cell is being typed in); false when
    // the cell refused it, with its message.
    bool commitOpenEditor();

signals:
    void pendingInvoicesRequested(); // F4
    void focusEntered(bool entered); // shows and hides the F4 hint

protected:
    CellRefusal cellEditRefusal(const QModelIndex &index) const override;
    CellRefusal cellValueRefusal(const QModelIndex &index, const QString &typed) const override;
    std::function<void()> rowRestorer(int row) override;
    bool isAmountCell(const QModelIndex &index) const override;
    void prepareEditor(QLineEdit *editor, const QModelIndex &index) const override;
    int entryColumnCount() const override { return ColPartyCode; }
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Captions and typical values decide the widths, so nothing in view is cut short.
    void sizeColumns();
    AllocationModel *m_model = nullptr;
};

} // namespace kevra::receipts
