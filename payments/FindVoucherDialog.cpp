/*
 * Runs a modal search over one document type and year and hands the chosen document to its entry
 * screen. A SearchRequest goes through VoucherSearch into m_rows, and fillGrid writes those rows
 * to the grid in the same order. That shared order is what the rest relies on: the current grid
 * row indexes m_rows, showCurrentRow copies its key into the hidden TranNo, and OpenFoundVoucher
 * reads the key from there. Any change to m_rows must therefore be followed by fillGrid.
 */
#include "payments/FindVoucherDialog.h"

#include "common/db/AmountLimit.h"
#include "common/ui/GridColumns.h"

#include "common/text/DateFormat.h"
#include "common/session/Session.h"
#include "common/session/YearDates.h"
#include "common/ui/LockedBox.h"
#include "common/ui/MsgBox.h"
#include "common/ui/Platform.h"
#include "common/ui/VoucherLineModel.h"
#include "payments/VoucherFrame.h"
#include "common/ui/DateBox.h"
#include "common/ui/FocusChain.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kevra::payments {

namespace {
// Reads the type and the browse right from the screen's kind at once, so the screen must exist
// here. The callback holds a QPointer, which turns null if the screen is destroyed while the list
// is open; the call then does nothing.
FindTarget targetOf(VoucherFrame *screen)
{
    return {screen, screen->kind().tranType, screen->kind().browseRight,
            [s = QPointer<VoucherFrame>(screen)] {
                if (s)
                    s->EditingRecord();
            }};
}
} // namespace

FindCriterion findOnColumn(const char *caption, ColumnCriterion::Match match, const char *column, const char *refusal)
{
    // The same refusal goes in twice: the entry's copy is the one the dialog shows, the column's
    // copy travels with the search request. The criterion is None because the column decides the
    // search, which also keeps the text box, not the date picker, on view.
    const QString text = QString::fromLatin1(refusal);
    return {QString::fromLatin1(caption), SearchCriterion::None, text,
            ColumnCriterion{match, QString::fromLatin1(column), text}};
}

FindVoucherDialog::FindVoucherDialog(Session &session, VoucherFrame *screen, QString caption, QString heading,
                                     std::vector<FoundColumn> columns, std::vector<FindCriterion> criteria,
                                     QWidget *parent)
    : FindVoucherDialog(session, targetOf(screen), std::move(caption), std::move(heading), std::move(columns),
                        std::move(criteria), parent)
{
}

// The search is built from m_target.tranType, not from `target`, which has been moved from by
// then. This relies on m_target being declared before m_search in the class, since members are
// initialised in that order.
FindVoucherDialog::FindVoucherDialog(Session &session, FindTarget target, QString caption, QString heading,
                                     std::vector<FoundColumn> columns, std::vector<FindCriterion> criteria,
                                     QWidget *parent)
    : QDialog(parent), m_session(session), m_target(std::move(target)), m_columns(std::move(columns)),
      m_criteria(std::move(criteria)), m_search(session.Kevraconn, m_target.tranType, session.FYID)
{
    setWindowTitle(caption);
    setModal(true);
    Heading = new QLabel(heading, this);
    QFont f = Heading->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    Heading->setFont(f);

    ColList = new QComboBox(this);
    // Items are added in the order of m_criteria, so the combo index is also the index chosenEntry
    // uses. Sorting or filtering the combo would break that link.
    for (const FindCriterion &c : m_criteria)
        ColList->addItem(c.caption);
    ValueBox = new QLineEdit(this);
    ValueBox->setMaxLength(250);
    TrDate = new ui::DateBox(this);
    TrDate->setCalendarPopup(true);
    TrDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    TrDate->setDateRange(QDate(2000, 1, 1), QDate(2030, 12, 31));
    FindBttn = new QPushButton(QStringLiteral("FInd"), this);
    RefBttn = new QPushButton(QStringLiteral("Refresh"), this);

    TranGrid = new QTableWidget(this);
    ui::ChooseWholeRows(TranGrid);
    TranGrid->verticalHeader()->hide();
    TranGrid->setColumnCount(int(m_columns.size()));
    // Dates, amounts and the cancelled mark are never cut. The texts (the party, the account, the
    // description) share the room the figures leave, each up to its longest entry, so that a
    // long name is cut rather than pushing the amount out of view.
    std::vector<int> texts;
    for (int c = 0; c < int(m_columns.size()); ++c) {
        const FoundColumn &column = m_columns[size_t(c)];
        TranGrid->setHorizontalHeaderItem(c, new QTableWidgetItem(column.caption));
        // A sample of the widest text the column should show whole; it stays empty for texts with
        // no special need.
        QString typical;
        switch (column.format) {
        case FoundColumn::Format::Date:
        case FoundColumn::Format::TypedDate: typical = ui::TypicalDate; break;
        // The list writes its amounts without separators: the largest takes that much room, and
        // no more, so that the figures of a receipt (four of them) stay in view beside its names.
        case FoundColumn::Format::Amount: typical = ui::formatAmount(-kLargestAmount); break;
        case FoundColumn::Format::Cancelled: typical = QStringLiteral("Cancelled"); break;
        case FoundColumn::Format::Text:
            // Customer names run long; their column keeps room for one, and the cheque column
            // for a cheque number of the 20 characters the voucher takes.
            if (column.caption.trimmed() == QLatin1String("Customer"))
                typical = ui::TypicalName;
            else if (column.caption.trimmed() == QLatin1String("Cheque No."))
                typical = QString(20, QLatin1Char('0'));
            // Left alignment is what marks a text column as one that may be cut. The centred
            // cheque number is a text too, but it keeps its room.
            if (column.alignment & Qt::AlignLeft)
                texts.push_back(c);
            break;
        }
        // Twips to pixels at 15 to one: a 3000 twip column is designed 200 pixels wide.
        ui::sizeColumn(TranGrid, c, column.widthTwips / 15, typical);
    }
    // The window asks for room for a long customer name; where the desktop is narrower than
    // that, the names give way down to their designed widths (cut, read whole in the screen the
    // list opens) rather than pushing the last columns out of view behind a sideways scroll.
    const int wanted = ui::widthToShowColumns(TranGrid) + 24;
    // The 8 pixels are for the window's frame, and 1300 stands in when no screen is known. The
    // same figure caps the window at the end: with 1358 available, a wanted 1100 stays 1100, 1500
    // becomes 1358 and 700 becomes 1000. On a desktop below 1000 the lower bound drops to the
    // desktop width, because std::clamp needs its lower bound no greater than its upper.
    const int desktop = screen() ? screen()->availableGeometry().width() - 8 : 1300;
    if (wanted > desktop)
        for (int c : texts)
            ui::sizeColumn(TranGrid, c, m_columns[size_t(c)].widthTwips / 15);
    ui::shareRoomAmongNames(TranGrid, texts, -1);

    const auto readOnly = [this] {
        auto *box = new QLineEdit(this);
        ui::LockBox(box);
        return box;
    };
    AddedBy = readOnly();
    AddedOn = readOnly();
    EditedBy = readOnly();
    EditedOn = readOnly();
    TranNo = new QLineEdit(this);
    TranNo->hide();

    auto *criteriaRow = new QHBoxLayout;
    criteriaRow->addWidget(new QLabel(QStringLiteral("Find"), this));
    criteriaRow->addWidget(ColList);
    criteriaRow->addWidget(new QLabel(QStringLiteral("Value"), this));
    criteriaRow->addWidget(ValueBox, 1);
    criteriaRow->addWidget(TrDate, 1);
    criteriaRow->addWidget(FindBttn);
    criteriaRow->addWidget(RefBttn);
    auto *stamps = new QGridLayout;
    stamps->addWidget(new QLabel(QStringLiteral("Added By User"), this), 0, 0);
    stamps->addWidget(AddedBy, 0, 1);
    stamps->addWidget(new QLabel(QStringLiteral("On "), this), 0, 2);
    stamps->addWidget(AddedOn, 0, 3);
    stamps->addWidget(new QLabel(QStringLiteral("Edited By User"), this), 1, 0);
    stamps->addWidget(EditedBy, 1, 1);
    stamps->addWidget(new QLabel(QStringLiteral("On "), this), 1, 2);
    stamps->addWidget(EditedOn, 1, 3);
    auto *page = new QVBoxLayout(this);
    page->addWidget(Heading);
    page->addLayout(criteriaRow);
    page->addWidget(new QLabel(QStringLiteral("Click on column header to sort by serial or date."), this));
    page->addWidget(TranGrid, 1);
    page->addLayout(stamps);
    // As wide as the columns need, within the desktop (less the window's frame).
    resize(std::clamp(wanted, std::min(1000, desktop), desktop), 560);

    // Connected before Form_Load, so that filling the grid for the first time already reports its
    // current row to showCurrentRow.
    connect(ColList, &QComboBox::currentIndexChanged, this, &FindVoucherDialog::ChooseFindColumn);
    connect(FindBttn, &QPushButton::clicked, this, &FindVoucherDialog::ApplyFindCriterion);
    connect(RefBttn, &QPushButton::clicked, this, &FindVoucherDialog::ResetFindList);
    connect(TranGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, &FindVoucherDialog::SortFoundList);
    connect(TranGrid, &QTableWidget::cellDoubleClicked, this, &FindVoucherDialog::OpenFoundVoucher);
    connect(TranGrid, &QTableWidget::currentCellChanged, this, &FindVoucherDialog::showCurrentRow);
    Form_Load();
}

void FindVoucherDialog::Form_Load()
{
    loadList({});
    ColList->setCurrentIndex(0);
    // Adding the first item has already made index 0 current, so setCurrentIndex sends no change
    // signal. This direct call is what hides the date picker or the text box at the start.
    ChooseFindColumn();
    TrDate->setDate(defaultPeriod(ui::Today(), m_session.FYStart, m_session.FYEnd).from);
}

const FindCriterion *FindVoucherDialog::chosenEntry() const
{
    // The index is -1 when the combo has no items, which gives null; callers must test for it. The
    // pointer stays good because m_criteria is not changed after construction.
    const int i = ColList->currentIndex();
    return i >= 0 && i < int(m_criteria.size()) ? &m_criteria[size_t(i)] : nullptr;
}

SearchCriterion FindVoucherDialog::chosen() const
{
    const FindCriterion *entry = chosenEntry();
    return entry ? entry->criterion : SearchCriterion::None;
}

void FindVoucherDialog::ChooseFindColumn()
{
    // The picker and the text box share one place in the row, and one of them is shown at a time.
    const bool date = chosen() == SearchCriterion::Date;
    TrDate->setVisible(date);
    ValueBox->setVisible(!date);
}

void FindVoucherDialog::ApplyFindCriterion()
{
    const FindCriterion *chosenOne = chosenEntry();
    // Both the text and the date go into the request, whichever box is on view; the criterion
    // tells the search which one counts. A column criterion, where the entry has one, goes along
    // too.
    const SearchRequest request{chosen(), ValueBox->text(), TrDate->date(),
                                chosenOne ? chosenOne->column : std::nullopt};
    // Checked before the search runs, so a refused value leaves the present list as it was. The
    // entry's own wording wins over the search's general one.
    if (const std::optional<QString> refusal = VoucherSearch::refusal(request)) {
        const FindCriterion *entry = chosenEntry();
        ui::MsgInfo(entry && !entry->refusalText.isEmpty() ? entry->refusalText : *refusal, kCannotFind, this);
        ValueBox->setFocus();
        return;
    }
    loadList(request);
}

void FindVoucherDialog::ResetFindList()
{
    // An empty request brings back the full list, read anew. The chosen criterion and the typed
    // value stay in their boxes.
    loadList({});
}

void FindVoucherDialog::loadList(const SearchRequest &request)
{
    m_rows = m_search.find(request);
    fillGrid();
}

void FindVoucherDialog::SortFoundList(int column)
{
    // Sorts the rows already loaded, without a new search. Clicks on other headings are ignored.
    // The grid is filled again afterwards so that its row numbers still match m_rows, or the wrong
    // voucher would open.
    if (column == 0)
        m_rows.sort(QStringLiteral("DocNo"));
    else if (column == 1)
        m_rows.sort(QStringLiteral("TranDate"));
    else
        return;
    fillGrid();
}

void FindVoucherDialog::fillGrid()
{
    // Dropping to no rows first deletes the old items and the old current cell, so nothing of the
    // previous list remains.
    TranGrid->setRowCount(0);
    TranGrid->setRowCount(m_rows.recordCount());
    for (int r = 0; r < m_rows.recordCount(); ++r) {
        for (int c = 0; c < int(m_columns.size()); ++c) {
            const FoundColumn &col = m_columns[size_t(c)];
            const QVariant v = m_rows.valueAt(r, col.field);
            QString shown;
            switch (col.format) {
            case FoundColumn::Format::Text:
            case FoundColumn::Format::TypedDate: shown = v.toString(); break;
            case FoundColumn::Format::Date:
                // Turns 2024-03-05 into 05-03-2024. An empty or unreadable date gives an invalid
                // QDate, whose text is empty, so the cell is blank.
                shown = QDate::fromString(v.toString(), QStringLiteral("yyyy-MM-dd")).toString(QStringLiteral("dd-MM-yyyy"));
                break;
            case FoundColumn::Format::Amount: shown = ui::formatAmount(Money::fromDb(v)); break;
            // Any number but 0 counts as cancelled; a null reads as 0 and leaves the cell blank.
            case FoundColumn::Format::Cancelled: shown = v.toInt() != 0 ? QStringLiteral("Cancelled") : QString(); break;
            }
            auto *item = new QTableWidgetItem(shown);
            item->setTextAlignment(col.alignment | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes it with the row.
            TranGrid->setItem(r, c, item);
        }
    }
    if (m_rows.recordCount() > 0)
        TranGrid->setCurrentCell(0, 0);
    // Called directly because an empty list sets no current cell; TranNo and the stamps must then
    // be cleared, not left to a change signal.
    showCurrentRow();
}

void FindVoucherDialog::showCurrentRow()
{
    const int r = TranGrid->currentRow();
    // currentRow is -1 when nothing is current. All boxes then become empty, and the empty TranNo
    // is what stops OpenFoundVoucher.
    const bool valid = r >= 0 && r < m_rows.recordCount();
    const auto text = [&](const char *column) { return valid ? m_rows.valueAt(r, column).toString() : QString(); };
    TranNo->setText(text("TranNo"));
    AddedBy->setText(text("AddedBy"));
    AddedOn->setText(valid ? kevra::text::MomentText(m_rows.valueAt(r, "TimeAdded")) : QString());
    EditedBy->setText(text("EditedBy"));
    EditedOn->setText(valid ? kevra::text::MomentText(m_rows.valueAt(r, "TimeEdited")) : QString());
}

void FindVoucherDialog::OpenFoundVoucher()
{
    // Nothing to open without a current row, nor once the entry screen has been destroyed and its
    // QPointer is null.
    if (TranNo->text().isEmpty() || !m_target.screen)
        return;
    // Without the right, the list stays open and the session's LedgerRef and LOpen are left alone.
    if (!m_session.CheckUserRight(m_target.browseRight))
        return;
    // The callback takes no arguments, so the voucher's key and the open flag are put in the
    // session before it is called.
    m_session.LedgerRef = TranNo->text().toLongLong();
    m_session.LOpen = true;
    if (m_target.editingRecord)
        m_target.editingRecord();
    accept();
}

void FindVoucherDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter opens the voucher only while the grid has the focus. Elsewhere the key goes to
    // QDialog, where Enter can press the default button and Esc closes the list.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && TranGrid->hasFocus()) {
        OpenFoundVoucher();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kevra::payments
