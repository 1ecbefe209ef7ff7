/*
 * Runs the entry window for a year's opening balances. The line model holds what is being edited,
 * while the stored lines change through the save, the invoice dialog and the import dialog.
 * Form_Load looks up the header once; later reads and saves use m_header, and m_headerMissing
 * holds them back when there is none. The save and the import commit the open cell before they
 * collect the lines. A successful save reloads the grid from the database, and printing follows a
 * save by way of a timer.
 */
#include "years/OpeningBalancesAcc.h"

#include "accounts/ModifyAccounts.h"
#include "common/db/AmountLimit.h"
#include "common/db/DbError.h"
#include "common/session/Codes.h"
#include "common/session/Session.h"
#include "common/text/Format.h"
#include "common/ui/AmountBox.h"
#include "common/ui/AccountPicker.h"
#include "common/ui/GridColumns.h"
#include "common/ui/LockedBox.h"
#include "common/ui/MsgBox.h"
#include "common/ui/VoucherLineGrid.h"
#include "common/ui/VoucherLineModel.h"
#include "years/OpeningGridColumns.h"
#include "payments/VoucherRules.h"
#include "years/OBInvoices.h"
#include "years/OpeningBalanceStore.h"
#include "years/OpeningFYAcc.h"
#include "years/OpeningHeader.h"
#include "years/print/AccOB.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace kevra::years {

namespace {
constexpr int kTwipsPerPixel = 15;
// These must match the column order that OpeningBalanceColumns() gives the model: the totals, the
// search and the invoice result address cells by them.
const int kNameColumn = 1, kDebitColumn = 3, kCreditColumn = 4;

QLineEdit *totalBox(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    ui::LockBox(box);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight);
    ui::keepWideEnoughForAmounts(box);
    return box;
}
} // namespace

// PrintTimer is given its step here, and PrintBill_Click is what switches it on. The session is
// kept by reference, so it must outlive the window.
OpeningBalancesAcc::OpeningBalancesAcc(Session &session, QWidget *parent)
    : QWidget(parent), PrintTimer(1000, [this] { PrintTimer_Timer(); }, this), m_session(session)
{
    setWindowTitle(QStringLiteral("Accounts Opening Balances"));
    Heading = new QLabel(QStringLiteral("ACCOUNTS OPENING BALANCES"), this);
    QFont headingFont = Heading->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 4);
    Heading->setFont(headingFont);

    Grid = new ui::VoucherLineGrid(this);
    Lines = new ui::VoucherLineModel(session.AccListRst, OpeningBalanceColumns(), this);
    Grid->setLineModel(Lines);
    // The child window takes its width from the grid: every column in view, debit and credit
    // included, with the description room for a line of text as long as a long name.
    int columns = ui::cellTextWidth(Grid, ui::TypicalName);
    // Desc is skipped because its share is already counted as the width of a typical name; adding
    // its column width too would count it twice.
    for (int c = 0; c < Lines->columnCount(); ++c)
        if (Lines->columns()[c].field != QLatin1String("Desc"))
            columns += Grid->columnWidth(c);
    Grid->setMinimumWidth(ui::widthToShowColumns(Grid, columns));
    // Holds the header's number as text; the database calls in this class use m_header.
    TranNo = new QLineEdit(this);
    TranNo->hide();

    auto *TFrame = new QGroupBox(this);
    DTot = totalBox(TFrame);
    CTot = totalBox(TFrame);
    DiffLbl = new QLabel(TFrame);
    DiffLbl->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0)"));
    auto *totals = new QHBoxLayout(TFrame);
    totals->addWidget(DiffLbl, 1);
    totals->addWidget(new QLabel(QStringLiteral("Totals"), TFrame));
    totals->addWidget(DTot);
    totals->addWidget(CTot);

    SearchBox = new QLineEdit(this);
    FindBttn = new QPushButton(QStringLiteral("Find Next"), this);
    CA = new QPushButton(QStringLiteral("New Account"), this);
    PInvoices = new QPushButton(QStringLiteral("Customer Pending Invoices"), this);
    ImportBal = new QPushButton(QStringLiteral("Import Balances"), this);
    SaveBttn = new QPushButton(QStringLiteral("Save (Ctrl+S)"), this);
    CancelBttn = new QPushButton(QStringLiteral("Cancel"), this);
    PrintBill = new QPushButton(QStringLiteral("Print"), this);

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search Account"), this));
    search->addWidget(SearchBox, 1);
    search->addWidget(FindBttn);
    search->addStretch();
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {CA, PInvoices, ImportBal})
        buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton *b : {SaveBttn, CancelBttn, PrintBill})
        buttons->addWidget(b);
    auto *page = new QVBoxLayout(this);
    page->addWidget(Heading);
    page->addLayout(search);
    page->addWidget(Grid, 1);
    page->addWidget(TFrame);
    page->addLayout(buttons);
    // The size is written in twips: 14880 / 15 = 992 pixels wide and 9525 / 15 = 635 high.
    resize(14880 / kTwipsPerPixel, 9525 / kTwipsPerPixel);
    // A line for every account: the main window gives the grid its whole height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    Picker = new ui::AccountPicker(session, this);
    // The list opens below the first ten rows on display and above the rows further down.
    Picker->attachGrid(Grid, ui::AccountScope::All, 10);
    connect(Grid, &ui::VoucherLineGrid::totalNeeded, this, &OpeningBalancesAcc::TotalValue);
    connect(SaveBttn, &QPushButton::clicked, this, &OpeningBalancesAcc::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &OpeningBalancesAcc::CancelBttn_Click);
    connect(PrintBill, &QPushButton::clicked, this, &OpeningBalancesAcc::PrintBill_Click);
    connect(FindBttn, &QPushButton::clicked, this, &OpeningBalancesAcc::FindBttn_Click);
    connect(CA, &QPushButton::clicked, this, &OpeningBalancesAcc::CA_Click);
    connect(PInvoices, &QPushButton::clicked, this, &OpeningBalancesAcc::PInvoices_Click);
    connect(ImportBal, &QPushButton::clicked, this, &OpeningBalancesAcc::ImportBal_Click);
    SearchBox->installEventFilter(this);
    // The window sees Ctrl+S before any of its controls.
    qApp->installEventFilter(this);
    // Comes last because it fills the grid and the totals and may disable the buttons, so all of
    // them must exist by now.
    Form_Load();
}

OpeningBalancesAcc::~OpeningBalancesAcc()
{
    // An open cell editor would store into this screen as the focus leaves it during the
    // screen's own destruction.
    Grid->abandonEdit();
    // Taken off here so that no application event reaches eventFilter while the rest of the object
    // is being destroyed.
    qApp->removeEventFilter(this);
}

int OpeningBalancesAcc::GridCapacity() const
{
    // For example, 120 accounts give a grid of 620 rows.
    return openingGridCapacity(AccountCount);
}

void OpeningBalancesAcc::Form_Load()
{
    const std::optional<qint64> header = findOpeningHeader(m_session.Kevraconn, m_session.FYID);
    if (!header) {
        // Lines are never stored without the header; the financial years dialog restores it.
        m_headerMissing = true;
        setButtonsEnabled(false);
        ImportBal->setEnabled(false);
        Grid->setEnabled(false);
        ui::MsgInfo(QStringLiteral("The opening balances of this financial year cannot be entered because its opening "
                                   "balance record is missing. The administrator can restore it by saving the year "
                                   "again in Financial Years."),
                    QStringLiteral("Opening Balances"), this);
        // Form_Load runs inside the constructor, so the close is queued for the event loop and
        // happens once the window has been fully built.
        QMetaObject::invokeMethod(this, [this] { closeWindow(); }, Qt::QueuedConnection);
        return;
    }
    m_header = *header;
    TranNo->setText(QString::number(m_header));
    // Must be set before reloadLines, which takes the number of grid rows from it through
    // GridCapacity.
    AccountCount = accountCount(m_session.Kevraconn);
    reloadLines();
}

void OpeningBalancesAcc::closeWindow()
{
    // When the parent is an MDI frame, the frame is what gets closed, so that it goes together
    // with its contents.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}

// Serves the first load, the refresh after a save, and Cancel, so unsaved entries give way to the
// stored lines. Padding has to follow the load, because it fills up the rows that were just
// loaded.
void OpeningBalancesAcc::reloadLines()
{
    Lines->load(openingLines(m_session.Kevraconn, m_header));
    Grid->PadGridRows(GridCapacity());
    TotalValue();
}

void OpeningBalancesAcc::EditingRecord()
{
    m_session.LOpen = false;
}

void OpeningBalancesAcc::TotalValue()
{
    Money debitTotal, creditTotal, difference;
    try {
        // All three figures are worked out before a box is touched, so an overflow in any of them
        // ends in the same cleared display and never in a half-updated one.
        debitTotal = Lines->total(kDebitColumn);
        creditTotal = Lines->total(kCreditColumn);
        difference = (debitTotal - creditTotal).abs();
    } catch (const MoneyOverflow &) {
        // Sums beyond the range of cents have no figure to show; the save refuses them.
        DTot->clear();
        CTot->clear();
        DiffLbl->setText(amountLimitText());
        return;
    }
    const QString debits = text::Format(debitTotal, QStringLiteral("0.00"));
    const QString credits = text::Format(creditTotal, QStringLiteral("0.00"));
    DTot->setText(debits);
    CTot->setText(credits);
    // The texts as shown are compared, so the message appears exactly when the two boxes differ.
    // Debits of 1200.00 against credits of 1500.00 give a difference of 300.00, without a sign
    // because of abs().
    if (debits == credits) {
        DiffLbl->clear();
        return;
    }
    DiffLbl->setText(QStringLiteral("There is a difference of Rs. ") + text::Format(difference, QStringLiteral("0.00")) +
                     QStringLiteral(" in totals."));
}

void OpeningBalancesAcc::setButtonsEnabled(bool enabled)
{
    // ImportBal is not in this list and keeps its state during a save; Form_Load disables it on
    // its own when the header is missing.
    for (QPushButton *b : {CA, PInvoices, SaveBttn, CancelBttn, PrintBill})
        b->setEnabled(enabled);
}

bool OpeningBalancesAcc::commitGridEdit()
{
    return Grid->commitOpenCell();
}

// Gives true only once the lines are stored and read back, which PrintBill_Click relies on. The
// checks come before the write, and each early return leaves the grid as typed.
bool OpeningBalancesAcc::SaveOpeningBalances()
{
    if (m_headerMissing)
        return false;
    if (!commitGridEdit())
        return false; // the cell said why
    // Collected after the open cell is committed; taken earlier, the copy would lack the value
    // still being typed.
    const std::vector<ui::VoucherLine> lines = Lines->linesToSave();
    // Judged on the amounts, so a pasted sign cannot get past the grid: a credit balance is a
    // credit, never a negative debit.
    if (!payments::linesNotNegative(lines)) {
        ui::MsgInfo(payments::checkText(payments::GeneralJournalKind(), payments::VoucherCheck::LinesNotNegative),
                    QStringLiteral("Cannot Save"), this);
        return false;
    }
    // TotalValue only shows this text when the sums overflow and stops nothing; here is where
    // amounts beyond the limit are kept from being stored.
    if (!payments::amountsWithinLimit(lines)) {
        ui::MsgInfo(amountLimitText(), QStringLiteral("Cannot Save"), this);
        return false;
    }
    // Off while the lines are being written. The error branch and the normal end both have to turn
    // the buttons on again.
    setButtonsEnabled(false);
    try {
        saveOpeningLines(m_session.Kevraconn, m_header, lines);
    } catch (const db::DbError &e) {
        // Nothing was stored; the lines stay as typed for another try.
        setButtonsEnabled(true);
        ui::MsgInfo(QStringLiteral("The opening balances could not be saved. ") + e.message(),
                    QStringLiteral("Cannot Save"), this);
        return false;
    }
    // Brings the grid in line with what was stored: blank rows left between entries close up, and
    // the descriptions show the fixed text that saveOpeningLines writes.
    reloadLines();
    setButtonsEnabled(true);
    return true;
}

void OpeningBalancesAcc::SaveBttn_Click()
{
    SaveOpeningBalances();
}

void OpeningBalancesAcc::CancelBttn_Click()
{
    if (!m_headerMissing)
        reloadLines();
}

void OpeningBalancesAcc::PrintBill_Click()
{
    // The report is asked for by header number and not given the lines on the screen, so they are
    // stored first. A save that fails or is refused starts no print.
    if (SaveOpeningBalances())
        PrintTimer.setEnabled(true);
}

void OpeningBalancesAcc::PrintTimer_Timer()
{
    // A failed read is told here: nothing may escape a timer's step.
    try {
        print::ShowOpeningBalances(m_session, m_header, this);
    } catch (const db::DbError &e) {
        ui::MsgInfo(e.message(), windowTitle(), this);
    }
}

void OpeningBalancesAcc::searchFrom(int from)
{
    const QString text = SearchBox->text();
    // The search changes the row but keeps the user's column, or takes the first column when no
    // cell is current.
    const int column = Grid->currentIndex().isValid() ? Grid->currentIndex().column() : 0;
    for (int r = qMax(from, 0); r < Lines->rowCount(); ++r) {
        // Every name contains an empty text, so an empty search would stop at the first row looked
        // at; both callers return before that.
        if (Lines->text(r, kNameColumn).contains(text, Qt::CaseInsensitive)) {
            Grid->setCurrentIndex(Lines->index(r, column));
            Grid->scrollTo(Lines->index(r, column));
            return;
        }
    }
    // Past the last line: no line is current, and the next Find Next starts at the first.
    Grid->selectionModel()->clear();
    Grid->setCurrentIndex(QModelIndex());
}

void OpeningBalancesAcc::SearchBox_KeyUp()
{
    // An emptied box only ends the search: the lines being entered are kept.
    if (SearchBox->text().isEmpty())
        return;
    // Starts at the first line again on each key release, so a longer text can also find a line
    // above the current one.
    searchFrom(0);
}

void OpeningBalancesAcc::FindBttn_Click()
{
    if (SearchBox->text().isEmpty())
        return;
    const QModelIndex current = Grid->currentIndex();
    // With row 4 current the search starts at row 5, so the line already found is not found again;
    // with no current cell it starts at row 0.
    searchFrom(current.isValid() ? current.row() + 1 : 0);
    Grid->setFocus();
}

void OpeningBalancesAcc::CA_Click()
{
    if (!m_session.CheckUserRight(RightChartOfAccounts))
        return;
    accounts::ModifyAccounts dialog(m_session, this);
    dialog.exec();
}

void OpeningBalancesAcc::PInvoices_Click()
{
    const QModelIndex current = Grid->currentIndex();
    if (!current.isValid() || m_headerMissing)
        return;
    const int row = current.row();
    // A row without an account has code 0, and there is no customer whose invoices could be
    // opened.
    const qint64 code = Lines->accCode(row);
    if (code == 0)
        return;
    // The main type is read from the leading digits of the code: if the constant were 12, code
    // 1203 would pass and 3120 would not.
    if (!QString::number(code).startsWith(QString::number(MainTypeCustomers))) {
        ui::MsgInfo(QStringLiteral("You can only give pending sale invoices for a customer."),
                    QStringLiteral("Select a Customer"), this);
        return;
    }
    OBInvoices dialog(m_session, m_header, code, Lines->text(row, kNameColumn), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The line as stored with the invoices: they moved it by the change in their total only.
    const Money line = dialog.savedLine();
    // Both sides are emptied first, so a line that has changed sides does not keep its old amount.
    // After that 250.00 goes into the debit column, -250.00 goes into the credit column as 250.00,
    // and zero leaves both empty.
    Lines->setData(Lines->index(row, kCreditColumn), QString());
    Lines->setData(Lines->index(row, kDebitColumn), QString());
    if (line > Money())
        Lines->setData(Lines->index(row, kDebitColumn), line.toString());
    else if (line.isNegative())
        Lines->setData(Lines->index(row, kCreditColumn), (-line).toString());
    TotalValue();
}

void OpeningBalancesAcc::ImportBal_Click()
{
    if (m_headerMissing)
        return;
    // Puts a value still being typed into the model, so that it is among the lines collected
    // below.
    commitGridEdit();
    // Must be read before the dialog runs, as it marks where the imported rows begin. If it is 40
    // and the import adds Serials 41 to 43, exactly those three are read back afterwards.
    const qint64 lastSerial = lastOpeningSerial(m_session.Kevraconn, m_header);
    OpeningFYAcc dialog(m_session, m_header, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The imported lines follow the lines on the screen, whose unsaved edits are kept.
    std::vector<db::Recordset::Row> rows;
    // The values must stand in the same order as the column names given to the Recordset below. An
    // amount that was not entered becomes an empty variant.
    for (const ui::VoucherLine &l : Lines->linesToSave()) {
        rows.push_back({l.accCode, l.accName, l.desc, l.debit ? l.debit->toDb() : QVariant(),
                        l.credit ? l.credit->toDb() : QVariant()});
    }
    const db::Recordset imported = openingLinesAfter(m_session.Kevraconn, m_header, lastSerial);
    for (int r = 0; r < imported.recordCount(); ++r) {
        rows.push_back({imported.valueAt(r, "AccCode"), imported.valueAt(r, "AccName"), imported.valueAt(r, "Desc"),
                        imported.valueAt(r, "Debit"), imported.valueAt(r, "Credit")});
    }
    // This joins the lines in memory and writes nothing: the imported rows are already in the
    // database, while edits made on the screen wait for the next save.
    Lines->load(db::Recordset({"AccCode", "AccName", "Desc", "Debit", "Credit"}, std::move(rows)));
    Grid->PadGridRows(GridCapacity());
    TotalValue();
}

bool OpeningBalancesAcc::eventFilter(QObject *watched, QEvent *event)
{
    // The release is used because the box already holds the typed character by then; returning
    // false lets the box handle the event as usual.
    if (watched == SearchBox && event->type() == QEvent::KeyRelease) {
        SearchBox_KeyUp();
        return false;
    }
    // As an application filter this sees events of other objects too, so the casts are made only
    // after the event type and the widget check have shown that they fit.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *w = static_cast<QWidget *>(watched);
        // Auto-repeat is left out so that holding the keys down saves once. isAncestorOf stops at
        // a window's edge, so Ctrl+S pressed in a dialog opened from here does not save this
        // screen.
        if (key->key() == Qt::Key_S && key->modifiers() == Qt::ControlModifier && !key->isAutoRepeat() &&
            (w == this || isAncestorOf(w))) {
            SaveOpeningBalances();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OpeningBalancesAcc::closeEvent(QCloseEvent *event)
{
    // Unsaved lines are dropped without a question, as on every entry screen's close.
    if (!m_unloaded) {
        // A widget can receive more than one close event; the flag keeps the daily summary to one
        // request per window.
        m_unloaded = true;
        m_session.RequestDailySummary();
    }
    QWidget::closeEvent(event);
}

} // namespace kevra::years
