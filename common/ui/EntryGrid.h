// EntryGrid: the ground the entry grids stand on (voucher lines, sale lines, receipt allocations,
// opening invoices): a table view whose cells are typed into with plain line editors.
//
// Keys: Enter stores the cell and moves to the next cell, wrapping to the first cell of the next
// row; Tab stores the cell and leaves the grid; Esc asks for the totals; Del deletes the rows
// selected by their headers. An edit the grid refuses is refused before its editor opens, and
// its message is shown once the view has given the edit up, not inside it.
// totalNeeded() asks the screen to recompute its totals: after a cell edit is dropped, a row is
// deleted, or Esc is pressed.
//
// A grid derives from it and answers, where it differs, through the protected virtuals:
// cellEditRefusal (may this cell be edited), prepareEditor (alignment, length), editorText (what
// the editor starts with), entryColumnCount (the columns Enter walks) and leaveGrid (Tab).
#pragma once

#include <QTableView>

class QLineEdit;

namespace kevra::ui {

class EntryGrid : public QTableView {
    Q_OBJECT
public:
    explicit EntryGrid(QWidget *parent = nullptr);

    // Enter: the next cell, or the first cell of the next row.
    void moveToNextCell();
    // Tab: the focus leaves the grid.
    virtual void leaveGrid(bool forward);
    // Deletes the rows that are wholly selected; the total follows. False when none was.
    bool deleteSelectedRows();
    // A cell editor is open.
    bool isEditing() const { return state() == EditingState; }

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
    bool m_refused = false;
    CellRefusal m_refusal;
};

} // namespace kevra::ui
