// SaleLineGrid: the item-line grid of the sale documents over a SaleLineModel, with the line
// details panel (SerialTxt holding SerialBox) that opens under the current line.
//
// Keys: Enter stores the cell and moves to the next cell, wrapping to the description of the
// next row; Tab leaves the grid; Esc recomputes the totals; Del deletes the selected rows.
// Quantity, unit or rate on a row without a description refuse the edit with the model's
// message (title "Give Description"); the amount never starts an edit.
// The description cell's button ("...", DetailsBttn) or F4 runs Grid_ButtonClick: on a
// described row it opens the panel under the row with the focus in SerialBox; leaving SerialBox
// (Tab included, which stores no Tab character) keeps the text in the row's ProductSerials and
// hides the panel.
//
// Usage:
//     Grid = new SaleLineGrid(this);
//     Grid->setLineModel(Lines);
//     Grid->PadGridRows(SaleInvoiceGridCapacity);
//     connect(Grid, &SaleLineGrid::totalNeeded, this, &Screen::ComputeTotals);
#pragma once

#include "common/ui/EntryGrid.h"
#include "sales/SaleLineModel.h"

class QFrame;
class QPlainTextEdit;
class QToolButton;

namespace kevra::sales {

class SaleLineGrid : public ui::EntryGrid {
    Q_OBJECT
public:
    explicit SaleLineGrid(QWidget *parent = nullptr);

    void setLineModel(SaleLineModel *model);
    SaleLineModel *lineModel() const { return m_model; }
    void PadGridRows(int capacity);
    // moveToNextCell (Enter), deleteSelectedRows and the totalNeeded signal (after an amount
    // was recomputed, a row deleted, or Esc) come from EntryGrid.
    // Stores a cell being typed in (a save while the editor is open keeps what it shows); false
    // when the cell refused it, with its message.
    bool commitOpenEditor();

    QFrame *SerialTxt;          // the line details panel
    QPlainTextEdit *SerialBox;  // the current line's ProductSerials
    QToolButton *DetailsBttn;   // the description cell's button

public slots:
    void Grid_ButtonClick();
    void SerialBox_LostFocus();

protected:
    CellRefusal cellEditRefusal(const QModelIndex &index) const override;
    CellRefusal cellValueRefusal(const QModelIndex &index, const QString &typed) const override;
    std::function<void()> rowRestorer(int row) override;
    bool isAmountCell(const QModelIndex &index) const override;
    QString editorText(const QModelIndex &index) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeDetailsButton();
    SaleLineModel *m_model = nullptr;
    bool m_descriptionStretches = false;
    int m_detailsRow = -1;
};

} // namespace kevra::sales
