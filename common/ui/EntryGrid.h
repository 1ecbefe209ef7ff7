// EntryGrid: the ground the entry grids stand on (voucher lines, sale lines, receipt allocations,
// opening invoices): a table view whose cells are typed into with plain line editors.
//
// A value the model refuses for an amount cell (cellValueRefusal) is named in a message, never
// dropped without a word; commitOpenCell() tells a save that the open cell was refused.
//
// Keys: Enter stores the cell and moves to the next cell, wrapping to the first cell of the next
// row; Tab stores the cell and leaves the grid; Esc (no cell being typed in) asks for the totals
// and goes on to the window, which a dialog takes as Cancel; Del deletes the rows
// selected by their headers. An edit the grid refuses is refused before its editor opens, and
// its message is shown once the view has given the edit up, not inside it.
// totalNeeded() asks the screen to recompute its totals: after a cell edit is dropped, a row is
// deleted, Esc is pressed, or cells are pasted.
//
// Focus: while the keys go to the grid its current cell is framed in the text colour; a grid the
// keys do not go to shows its selection faintly and no frame.
//
// Paste: Ctrl+V on a selected cell pastes into it, as a spreadsheet does. A text of cells (tabs
// between them, as a spreadsheet copies a row) fills the row's cells from the selected one on,
// in a cell being typed in as well; each cell is taken as if typed into its cell, or the paste
// stops at it with the message the typed value would get, the row put back as it was (a refused
// paste changes nothing). A text of more than one row, or of more cells than the row has from the
// selected one on, is refused with a message. No cell ever keeps a tab or a line break.
//
// A grid derives from it and answers, where it differs, through the protected virtuals:
// cellEditRefusal (may this cell be edited), isAmountCell (its editor takes no third decimal),
// prepareEditor (alignment, length), editorText (what the editor starts with), entryColumnCount
// (the columns Enter walks), leaveGrid (Tab), pasteRefusal (why a pasted value was not taken)
// and rowRestorer (a row put back after a refused paste).
#pragma once

#include "common/db/Money.h"

#include <QTableView>

#include <functional>

class QLineEdit;

namespace kevra::ui {

class EntryGrid : public QTableView {
    Q_OBJECT
public:
    explicit EntryGrid(QWidget *parent = nullptr);
    ~EntryGrid() override;

    // Enter: the next cell, or the first cell of the next row.
    void moveToNextCell();
    // Tab: the focus leaves the grid.
    virtual void leaveGrid(bool forward);
    // Deletes the rows that are wholly selected; the total follows. False when none was.
    bool deleteSelectedRows();
    // A cell editor is open.
    bool isEditing() const { return state() == EditingState; }
    // The keys go to the grid, one of its cell editors or a panel it opened.
    bool holdsKeyboardFocus() const;
    // Stores what an open cell editor holds. False when the cell refused it: its message has been
    // shown, and a save that committed it must stop.
    bool commitOpenCell();
    // Pastes `text` into the row of `cell` from that cell on (see Paste above); false, with the
    // message shown, when it was refused.
    bool pasteCells(const QModelIndex &cell, const QString &text);
    // Closes an open cell editor without storing what it holds. For a screen being taken down:
    // the editor would otherwise lose the focus, and store into the screen, while the screen is
    // half destroyed.
    void abandonEdit();

    // All the columns side by side and all the lines one under the other: a document screen
    // opens at the size its grid needs, and its window bounds that by the room there is.
    QSize sizeHint() const override;

signals:
    void totalNeeded();

protected:
    // Why a cell may not be edited; an empty message refuses silently.
    struct CellRefusal {
        bool refused = false;
        QString message;
        QString title;
    };
    virtual CellRefusal cellEditRefusal(const QModelIndex &) const { return {}; }
    // Why a value typed or pasted into a cell was not taken, once the model refused it; a grid
    // names the amounts it refuses, so none is dropped without a word. Not refused: silent.
    virtual CellRefusal cellValueRefusal(const QModelIndex &, const QString &) const { return {}; }
    // A cell that holds an amount of the currency: its editor refuses a third decimal typed.
    virtual bool isAmountCell(const QModelIndex &) const { return false; }
    // The refusal of a text that is no amount, or one above `largest` or below its negative, for
    // an amount column (not refused when it is such an amount); refusedAmount always refuses,
    // naming the ceiling only for a plain number.
    static CellRefusal amountRefusal(const QString &typed, const QString &caption, Money largest);
    static CellRefusal refusedAmount(const QString &typed, const QString &caption, Money largest);
    // Why a pasted value was not taken where the cell gave no reason of its own (an edit refused
    // silently, a value the model did not take): by default that it cannot be.
    virtual CellRefusal pasteRefusal(const QModelIndex &cell, const QString &value) const;
    // Puts the row back, when called, as it stands now: a paste refused after some of its cells
    // were taken leaves its row as it was. The model's rows are the grid's to keep.
    virtual std::function<void()> rowRestorer(int row) = 0;
    // A column's caption, without the blanks that place it.
    QString columnCaption(int column) const;
    virtual void prepareEditor(QLineEdit *, const QModelIndex &) const {}
    virtual QString editorText(const QModelIndex &index) const;
    virtual int entryColumnCount() const;

    // Makes the first cell current, once the rows are there.
    void selectFirstCell();
    // Stores what an open cell editor holds; false when no editor was open.
    bool commitCurrentEditor();

    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Typing on a cell that refuses the edit must not jump to another row.
    void keyboardSearch(const QString &) override {}

private:
    friend class EntryCellDelegate;
    QMetaObject::Connection m_focusWatch;
    bool m_refused = false;
    CellRefusal m_refusal;
    bool m_valueRefused = false;      // the last value committed from an editor was refused
    CellRefusal m_valueRefusal;       // its message, shown once the view is done with the editor
    bool m_showingValueRefusal = false; // the editor leaving for the message commits nothing more
    void showValueRefusal();
    // The paste of pasteCells, its refusal returned rather than shown.
    CellRefusal pasteIntoRow(const QModelIndex &cell, const QString &text);
    // One cell of such a paste, taken as if typed into it.
    CellRefusal pasteIntoCell(const QModelIndex &target, const QString &value);
};

} // namespace kevra::ui
