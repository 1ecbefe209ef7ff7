/*
 * Builds a voucher entry screen from a VoucherKind and moves it between two states, a new voucher
 * and a stored one shown for editing, which NewRecord tells apart. A save commits the open cell,
 * reads the controls into a VoucherInput, checks it and posts it; then a new voucher starts at
 * once, or PrintTimer prints first and starts it afterwards. Browsing goes through m_records,
 * which calls back into EditingRecord and NewVoucher. The serial and version read at opening are
 * kept beside the controls and go along with a later save or delete.
 */
#include "payments/VoucherFrame.h"

#include "accounts/ModifyAccounts.h"
#include "common/db/DbError.h"
#include "common/session/Session.h"
#include "common/text/NumberToWords.h"
#include "common/ui/AmountBox.h"
#include "common/ui/AccountPicker.h"
#include "common/ui/GridColumns.h"
#include "common/ui/InputFilters.h"
#include "common/ui/MsgBox.h"
#include "common/ui/Platform.h"
#include "common/ui/VoucherLineGrid.h"
#include "payments/CashBankBalance.h"
#include "payments/EntryControls.h"
#include "payments/SerialClaim.h"
#include "payments/VoucherRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kevra::payments {

namespace {
const QString kRecordNotFound = QStringLiteral("Record Not Found");
} // namespace

// The kind is held by reference and must outlive the screen. The callbacks given to PrintTimer and
// m_records use controls that do not exist until the body below has run, so neither may fire
// during construction; the first record is opened later, by Form_Load.
VoucherFrame::VoucherFrame(Session &session, const VoucherKind &kind, const QList<ui::LineColumn> &columns,
                           QWidget *parent)
    : QWidget(parent), PrintTimer(1000, [this] { afterPrint(); }, this), m_session(session), m_kind(kind),
      m_store(session.posting(), kind),
      m_records(session, this, kind.newRight, kind.browseRight, [this] { return ui::keysOf(m_store.headerSet()); },
                [this] { EditingRecord(); }, [this] { NewVoucher(); })
{
    setWindowTitle(kind.screenCaption);
    Heading = headingLabel(kind.heading, this);

    DocNo = textBox(this, 8);
    ui::FilterDigitKey(DocNo, 9);
    TrDate = documentDateBox(this);
    JobList = referenceList(this);
    EmpList = referenceList(this);
    Desc = textBox(this, 250);
    CancelOption = new QCheckBox(QStringLiteral("Cancel "), this);
    TranNo = new QLineEdit(this);
    TranNo->hide();

    Grid = new ui::VoucherLineGrid(this);
    Lines = new ui::VoucherLineModel(session.AccListRst, columns, this);
    Grid->setLineModel(Lines);
    TAmt = lockedBox(this);
    TAmt->setAlignment(Qt::AlignRight);
    ui::keepWideEnoughForAmounts(TAmt);
    AmtWords = new QLabel(this);
    AmtWords->setWordWrap(true);

    AddBttn = new QPushButton(QStringLiteral("Add"), this);
    SaveBttn = new QPushButton(QStringLiteral("Save (Ctrl+S)"), this);
    CancelBttn = new QPushButton(QStringLiteral("Cancel"), this);
    DelBttn = new QPushButton(QStringLiteral("Delete"), this);
    EditBttn = new QPushButton(QStringLiteral("Find"), this);
    RetBttn = new QPushButton(QStringLiteral("Retrieve Last Saved"), this);
    PrevBttn = new QPushButton(QStringLiteral("Previous Record"), this);
    NextBttn = new QPushButton(QStringLiteral("Next Record"), this);
    if (kind.arrowBrowseCaptions) {
        PrevBttn->setText(QStringLiteral("<<"));
        PrevBttn->setToolTip(QStringLiteral("Previous Record"));
        NextBttn->setText(QStringLiteral(">>"));
        NextBttn->setToolTip(QStringLiteral("Next Record"));
    }
    PrintBill[0] = new QPushButton(QStringLiteral("Print"), this);
    PrintBill[1] = new QPushButton(QStringLiteral("Voucher"), this);
    CA = new QPushButton(QStringLiteral("New Account"), this);

    auto *head = new QGridLayout;
    int row = 0;
    head->addWidget(new QLabel(QStringLiteral("Serial No"), this), row, 0);
    head->addWidget(DocNo, row, 1);
    head->addWidget(new QLabel(QStringLiteral("Date"), this), row, 2);
    head->addWidget(TrDate, row, 3);
    head->addWidget(CancelOption, row, 5);
    ++row;
    Picker = new ui::AccountPicker(session, this);
    // A kind without a balancing account leaves these pointers null, and later code tests
    // BankCode, BalLbl or CBBalance to learn whether the row exists.
    if (kind.balancing != BalancingSide::None) {
        BankCode = textBox(this, 8);
        BankAcc = lockedBox(this);
        // A cash voucher has no cheque row to widen the name's columns: the box keeps room for a
        // name as long as real ones run.
        ui::keepWideEnoughFor(BankAcc, ui::TypicalName);
        BalLbl = new QLabel(QStringLiteral("Balance "), this);
        CBBalance = lockedBox(this);
        ui::keepWideEnoughForAmounts(CBBalance);
        const QString accountLabel = kind.accountMainType == MainTypeCash ? QStringLiteral("Cash Account")
                                                                          : QStringLiteral("Bank Account");
        head->addWidget(new QLabel(accountLabel, this), row, 0);
        head->addWidget(BankCode, row, 1);
        head->addWidget(BankAcc, row, 2, 1, 2);
        head->addWidget(BalLbl, row, 4);
        head->addWidget(CBBalance, row, 5);
        // The balance may be hidden by the user's rights; its room stays, so the boxes that
        // share its columns (the employee reference) keep their width.
        for (QWidget *w : {static_cast<QWidget *>(BalLbl), static_cast<QWidget *>(CBBalance)}) {
            QSizePolicy policy = w->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            w->setSizePolicy(policy);
        }
        ++row;
        // The cast carries the main type over by its number, so the values of AccountScope must
        // agree with those of the main types.
        Picker->attachCodeBox(BankCode, BankAcc, static_cast<ui::AccountScope>(kind.accountMainType));
        // The signal names the box whose code changed; the balance is read again only when that is
        // the account box of the header.
        connect(Picker, &ui::AccountPicker::codeChanged, this, [this](QLineEdit *box) {
            if (box == BankCode)
                ShowCashBankBalance();
        });
    }
    if (kind.storesCheque) {
        ChqNo = textBox(this, 20);
        ChqDt = textBox(this, 20);
        head->addWidget(new QLabel(QStringLiteral("Cheque No. "), this), row, 0);
        head->addWidget(ChqNo, row, 1);
        head->addWidget(new QLabel(QStringLiteral("Cheque Date "), this), row, 2);
        head->addWidget(ChqDt, row, 3);
        ++row;
    }
    head->addWidget(new QLabel(QStringLiteral("Job No & Description"), this), row, 0);
    head->addWidget(JobList, row, 1, 1, 2);
    head->addWidget(new QLabel(QStringLiteral("Employee Reference"), this), row, 3);
    head->addWidget(EmpList, row, 4, 1, 2);
    ++row;
    head->addWidget(new QLabel(kind.descLabel, this), row, 0);
    head->addWidget(Desc, row, 1, 1, 5);

    auto *totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Amount in Words:"), this));
    totals->addWidget(AmtWords, 1);
    totals->addWidget(new QLabel(QStringLiteral("Totals"), this));
    totals->addWidget(TAmt);
    // DTot is a second name for TAmt, so writing the total once serves both. CTot and DiffLbl are
    // created together, which is why TotalGridValue tests CTot alone before it uses either.
    if (kind.twoSidedTotals) {
        DTot = TAmt;
        CTot = lockedBox(this);
        CTot->setAlignment(Qt::AlignRight);
        ui::keepWideEnoughForAmounts(CTot);
        totals->addWidget(CTot);
        DiffLbl = new QLabel(this);
        QPalette p = DiffLbl->palette();
        p.setColor(QPalette::WindowText, QColor(128, 0, 0));
        DiffLbl->setPalette(p);
    }

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {AddBttn, SaveBttn, CancelBttn, DelBttn, EditBttn, RetBttn, PrevBttn, NextBttn,
                           PrintBill[0], PrintBill[1], CA})
        buttons->addWidget(b);

    auto *page = new QVBoxLayout(this);
    page->addWidget(Heading);
    page->addLayout(head);
    page->addWidget(Grid, 1);
    page->addLayout(totals);
    if (DiffLbl)
        page->addWidget(DiffLbl);
    page->addLayout(buttons);
    // Long account names beside long descriptions, and many lines: the main window gives the
    // screen its whole client area rather than cutting them beside unused room.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    Picker->attachGrid(Grid, ui::AccountScope::All, kind.pickListAboveFromRow);
    // A twip is 1/1440 inch, so at 96 dots per inch 15 of them make a pixel: a width of 6000
    // becomes 400 pixels. A width of 0 leaves the picker's own size in place.
    if (kind.pickListWidthTwips > 0)
        Picker->setListSize(QSize(kind.pickListWidthTwips / 15, kind.pickListHeightTwips / 15));
    if (!kind.printsNote)
        PrintBill[0]->hide();
    connect(Grid, &ui::VoucherLineGrid::totalNeeded, this, &VoucherFrame::TotalGridValue);
    connect(Lines, &ui::VoucherLineModel::amountEdited, this, &VoucherFrame::TotalGridValue);
    connect(AddBttn, &QPushButton::clicked, this, &VoucherFrame::AddBttn_Click);
    connect(SaveBttn, &QPushButton::clicked, this, &VoucherFrame::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &VoucherFrame::CancelBttn_Click);
    connect(DelBttn, &QPushButton::clicked, this, &VoucherFrame::DelBttn_Click);
    connect(EditBttn, &QPushButton::clicked, this, &VoucherFrame::EditBttn_Click);
    connect(RetBttn, &QPushButton::clicked, this, &VoucherFrame::RetBttn_Click);
    connect(PrevBttn, &QPushButton::clicked, this, &VoucherFrame::PrevBttn_Click);
    connect(NextBttn, &QPushButton::clicked, this, &VoucherFrame::NextBttn_Click);
    connect(PrintBill[0], &QPushButton::clicked, this, [this] { PrintBill_Click(0); });
    connect(PrintBill[1], &QPushButton::clicked, this, [this] { PrintBill_Click(1); });
    connect(CA, &QPushButton::clicked, this, &VoucherFrame::CA_Click);
    connect(CancelOption, &QCheckBox::toggled, this, &VoucherFrame::CancelOption_Click);
    // The screen sees Ctrl+S before any of its controls.
    qApp->installEventFilter(this);
}

VoucherFrame::~VoucherFrame()
{
    // An open cell editor would store into this screen as the focus leaves it during the
    // screen's own destruction.
    Grid->abandonEdit();
    qApp->removeEventFilter(this);
}

void VoucherFrame::Form_Load()
{
    // The right is read before the first record opens, because opening one calls
    // ShowCashBankBalance, which would query the balance while m_balanceDenied is still false.
    if (BalLbl) {
        m_balanceDenied = m_session.IsRightDenied(RightCashBankBalances);
        BalLbl->setVisible(!m_balanceDenied);
        CBBalance->setVisible(!m_balanceDenied);
    }
    m_records.openFirst(LastSavedTranNo);
    ui::SetFocusChain(focusChain());
}

QList<ui::FocusStop> VoucherFrame::focusChain() const
{
    // Controls that the kind does not have appear here as null pointers, so whoever reads the
    // chain must expect them.
    return {{"DocNo", DocNo},
            {"TrDate", TrDate},
            {"BankCode", BankCode},
            {"BankAcc", BankAcc},
            {"CBBalance", CBBalance},
            {"ChqNo", ChqNo},
            {"ChqDt", ChqDt},
            {"JobList", JobList},
            {"EmpList", EmpList},
            {"Grid", Grid},
            {"Desc", Desc},
            {"CancelOption", CancelOption},
            {"AddBttn", AddBttn},
            {"SaveBttn", SaveBttn},
            {"CancelBttn", CancelBttn},
            {"DelBttn", DelBttn},
            {"EditBttn", EditBttn},
            {"RetBttn", RetBttn},
            {"PrevBttn", PrevBttn},
            {"NextBttn", NextBttn},
            {"PrintBill(0)", PrintBill[0]},
            {"PrintBill(1)", PrintBill[1]},
            {"CA", CA}};
}

// Previous and Next are not in the list, so the user can still browse while a saved voucher waits
// for its print-out. Showing another voucher then enables the other buttons again.
void VoucherFrame::setRecordButtonsEnabled(bool enabled)
{
    for (QPushButton *b : {CA, AddBttn, SaveBttn, CancelBttn, DelBttn, EditBttn, RetBttn, PrintBill[0], PrintBill[1]})
        b->setEnabled(enabled);
}

void VoucherFrame::NewVoucher()
{
    NewRecord = true;
    Lines->clear();
    Grid->PadGridRows(m_kind.gridCapacity);
    // The keys are read again before lastKeyText uses them, so that a voucher saved a moment ago
    // is among them.
    m_records.reload();
    // The proposal gives no claim on the number: another workstation may save it first, and
    // PostVoucher then shows the duplicate message.
    DocNo->setText(QString::number(m_store.proposeSerial()));
    // While a new voucher is on the screen this box holds the last key of the list, not a key of
    // the new voucher. Code that reads it must look at NewRecord too, as readInput does when it
    // sends 0 instead.
    TranNo->setText(m_records.lastKeyText());
    m_shownDocNo = 0;
    TrDate->setDate(ui::Today());
    if (BankCode) {
        BankCode->clear();
        BankAcc->clear();
        CBBalance->setText(QStringLiteral("0.00"));
    }
    if (ChqNo) {
        ChqNo->clear();
        ChqDt->clear();
    }
    // Passing 0 also rebuilds both lists without the completed job or departed employee that was
    // kept for the voucher shown before.
    showReferences(0, 0);
    Desc->clear();
    CancelOption->setChecked(false);
    // The check box emits toggled only when its state changes. If it was already clear, the line
    // above runs no slot, so the look is brought up to date by this call.
    CancelOption_Click();
    TotalGridValue();
    setRecordButtonsEnabled(true);
}

VoucherInput VoucherFrame::readInput() const
{
    VoucherInput in;
    in.newRecord = NewRecord;
    in.tranNo = NewRecord ? 0 : TranNo->text().toLongLong();
    in.storedDocNo = m_shownDocNo;
    // NewVoucher does not reset m_shownVersion, which may still belong to the voucher shown
    // before. It is therefore passed on only for a stored voucher; without a version, claimVersion
    // compares nothing.
    if (!NewRecord)
        in.storedVersion = m_shownVersion;
    in.docNo = DocNo->text();
    in.date = TrDate->date();
    if (BankCode) {
        // An empty box, or text that is not a number, gives account code 0 here.
        in.accountCode = BankCode->text().toLongLong();
        in.accountName = BankAcc->text();
    }
    if (ChqNo) {
        in.chequeNo = ChqNo->text();
        in.chequeDate = ChqDt->text();
    }
    // The text goes along with the id, so that a text that fits no entry can be told from an empty
    // box. The id is sought in m_jobs, which must hold the same entries as the box.
    in.jobText = JobList->currentText();
    in.jobId = chosenReference(JobList, m_jobs);
    in.empText = EmpList->currentText();
    in.empId = chosenReference(EmpList, m_employees);
    in.desc = Desc->text();
    in.cancel = CancelOption->isChecked();
    in.lines = Lines->linesToSave();
    return in;
}

void VoucherFrame::SaveBttn_Click()
{
    // Set before the save because a print button pressed earlier leaves its mode behind, and both
    // SaveVoucher and afterPrint go by it.
    PrintMode = 0;
    SaveVoucher();
}

void VoucherFrame::PrintBill_Click(int index)
{
    // Button 0 asks for the document's own print-out, button 1 for the mode the kind names. The
    // mode has to be in place before SaveVoucher, which chooses by it between a new voucher and
    // the print timer.
    PrintMode = index == 0 ? 1 : m_kind.voucherPrintMode;
    SaveVoucher();
}

bool VoucherFrame::commitGridEdit()
{
    // Ctrl+S or a button while a cell is still being typed in saves what the cell shows.
    const QModelIndex current = Grid->currentIndex();
    // A widget on the current cell means that an editor is open there. With none there is nothing
    // to store, and the save goes on.
    if (!current.isValid() || !Grid->indexWidget(current))
        return true;
    const bool taken = Grid->commitOpenCell();
    // Runs even when the cell refused its value, so the totals agree with what the model holds
    // after the attempt.
    TotalGridValue();
    return taken;
}

std::optional<SaveRefusal> VoucherFrame::checkVoucher(const VoucherInput &in)
{
    return validateVoucher(m_session.posting(), m_kind, in);
}

qint64 VoucherFrame::writeVoucher(const VoucherInput &in)
{
    return m_store.post(in);
}

// The order matters: the permission to save comes first, then the open cell is stored, and only
// then are the controls read. The checks and the posting share that one snapshot, so what is
// written is what was checked. Each early return leaves the entries on the screen.
void VoucherFrame::SaveVoucher()
{
    if (!m_records.maySave(NewRecord))
        return;
    if (!commitGridEdit())
        return; // the cell said why
    const VoucherInput in = readInput();
    std::optional<SaveRefusal> refusal;
    try {
        refusal = checkVoucher(in);
    } catch (const db::DbError &e) {
        // A look-up of the checks (the serial) failed: nothing is written, the entries stay.
        ui::MsgInfo(QStringLiteral("The voucher could not be checked. ") + e.message(), kCannotSave, this);
        return;
    }
    if (refusal) {
        ui::MsgInfo(refusal->text, kCannotSave, this);
        if (refusal->focusSerial)
            DocNo->setFocus();
        return;
    }
    if (!PostVoucher(in))
        return;
    // When printing, the saved voucher stays on the screen with its record buttons disabled until
    // the timer runs afterPrint, which starts the new voucher itself.
    if (PrintMode == 0)
        NewVoucher();
    else
        PrintTimer.setEnabled(true);
}

bool VoucherFrame::PostVoucher(const VoucherInput &in)
{
    CancelFlag = in.cancel ? 1 : 0;
    qint64 saved = 0;
    // DuplicateSerial derives from SaveRefused, and that from DbError, so the handlers must go
    // from the most derived to the base. In another order a taken serial would lose its focus on
    // the serial box, or a plain refusal would be shown as a failed save.
    try {
        saved = writeVoucher(in);
    } catch (const DuplicateSerial &e) {
        // Another workstation saved this serial since the checks ran: the checks' own refusal.
        ui::MsgInfo(e.message(), kCannotSave, this);
        DocNo->setFocus();
        return false;
    } catch (const SaveRefused &e) {
        // Another workstation changed what the checks read (this voucher, an invoice's balance).
        ui::MsgInfo(e.message(), kCannotSave, this);
        return false;
    } catch (const db::DbError &e) {
        // Nothing of the voucher was stored; the user's entries stay on the screen.
        ui::MsgInfo(QStringLiteral("The voucher could not be saved. ") + e.message(), kCannotSave, this);
        return false;
    }
    // NewRecord is left as it was, so a second save of a new voucher from this screen would be
    // sent as yet another new one. Disabling the buttons prevents that until a voucher is shown
    // afresh.
    setRecordButtonsEnabled(false);
    TranNo->setText(QString::number(saved));
    LastSavedTranNo = saved;
    // Kept apart from TranNo, which changes if the user browses before the timer fires; the
    // print-out still belongs to the voucher that was saved.
    PrintTranNo = saved;
    return true;
}

void VoucherFrame::afterPrint()
{
    // A Save pressed while the print was pending has set PrintMode to 0: nothing is printed.
    PrintVoucher(PrintTranNo, PrintMode);
    NewVoucher();
}

void VoucherFrame::PrintVoucher(qint64 tranNo, int printMode)
{
    if (printAfterSave)
        printAfterSave(tranNo, printMode);
}

void VoucherFrame::EditingRecord()
{
    const qint64 wanted = m_session.LedgerRef;
    // The hand-over is spent whatever is found, so no later screen reads it again.
    m_session.LOpen = false;
    std::optional<StoredVoucher> v;
    // Reading and showing have separate try blocks because their failures end differently. If the
    // read fails, no control has been changed and the screen stays as it was; if the filling fails
    // halfway, a new voucher replaces it.
    try {
        m_records.reload();
        // A key that is not in this screen's list is not loaded at all; v stays empty and the
        // voucher is reported as missing below.
        if (m_records.positionOf(wanted) >= 0)
            v = m_store.load(wanted);
    } catch (const db::DbError &e) {
        ui::MsgInfo(e.message(), kRecordNotFound, this);
        return;
    }
    if (!v) {
        m_records.reportMissing();
        return;
    }
    try {
        // From here the screen stands for the stored voucher. The flag, serial, version and key
        // belong together: readInput combines them, and a mix of two vouchers would save the
        // contents of one under the key of the other.
        NewRecord = false;
        m_shownDocNo = v->docNo;
        m_shownVersion = v->version;
        TranNo->setText(QString::number(v->tranNo));
        showStored(*v);
        Lines->load(v->lines);
        Grid->PadGridRows(m_kind.gridCapacity);
        // Has to follow showStored, which fills the account code and name the balance is read
        // from; the totals likewise need the loaded lines.
        ShowCashBankBalance();
        TotalGridValue();
        setRecordButtonsEnabled(true);
    } catch (const db::DbError &e) {
        // A half-shown voucher must not be saved over the stored one: start a new one instead.
        ui::MsgInfo(QStringLiteral("The voucher could not be read. ") + e.message(), kRecordNotFound, this);
        NewVoucher();
    }
}

void VoucherFrame::showStored(const StoredVoucher &v)
{
    DocNo->setText(QString::number(v.docNo));
    TrDate->setDate(v.date);
    if (BankCode) {
        BankCode->setText(QString::number(v.accountCode));
        // The name is taken from the session's account list, since only the code is read from the
        // voucher here. If the list gives an empty name, ShowCashBankBalance shows 0.00 without a
        // query.
        BankAcc->setText(m_session.AccListRst.nameOf(v.accountCode));
    }
    if (ChqNo) {
        ChqNo->setText(v.chequeNo);
        ChqDt->setText(v.chequeDate);
    }
    showReferences(v.jobId, v.empId);
    Desc->setText(v.desc);
    CancelOption->setChecked(v.cancel);
    CancelOption_Click();
}

void VoucherFrame::showReferences(qint64 jobId, qint64 empId)
{
    // The id is used twice: openJobs keeps that job in the list even when it is completed, and
    // showReference then chooses it.
    showReference(JobList, m_jobs, openJobs(m_session.Kevraconn, jobId), jobId);
    showReference(EmpList, m_employees, currentEmployees(m_session.Kevraconn, empId), empId);
}

void VoucherFrame::TotalGridValue()
{
    // These are the same lines readInput sends to the save, so the total on the screen is worked
    // out from what would be posted.
    const std::vector<PostingLine> lines = Lines->linesToSave();
    const Money total = voucherTotal(m_kind, lines);
    TAmt->setText(total.toString());
    AmtWords->setText(text::AmountInWordsCaption(m_session.CurrencyName, total));
    if (CTot) {
        // With debits of 500 and credits of 450 the label tells of a difference of 50, and abs()
        // gives the same figure with the sides exchanged. Equal sides empty the label.
        const LineTotals sides = lineTotals(lines);
        CTot->setText(sides.credit.toString());
        // The message has always named the rupee, whatever the currency setting.
        DiffLbl->setText(sides.debit == sides.credit
                             ? QString()
                             : QStringLiteral("There is a difference of Rs. ") +
                                   (sides.debit - sides.credit).abs().toString() + QStringLiteral(" in totals."));
    }
}

void VoucherFrame::ShowCashBankBalance()
{
    // A user refused the balance gets no figure at all, not merely a hidden one.
    if (!CBBalance || m_balanceDenied)
        return;
    // The name decides, not the code: while no account name is shown, a typed code does not lead
    // to a query.
    if (BankAcc->text().isEmpty()) {
        CBBalance->setText(QStringLiteral("0.00"));
        return;
    }
    CBBalance->setText(cashBankBalanceText(m_session.Kevraconn, BankCode->text().toLongLong(), m_session.FYID));
}

void VoucherFrame::PrevBttn_Click()
{
    // The navigator is told whether the voucher is new because TranNo then holds the last key of
    // the list and not the position of a shown voucher.
    m_records.previous(NewRecord, TranNo->text().toLongLong());
}

void VoucherFrame::NextBttn_Click()
{
    m_records.next(NewRecord, TranNo->text().toLongLong());
}

void VoucherFrame::RetBttn_Click()
{
    m_records.retrieveLastSaved(LastSavedTranNo);
}

void VoucherFrame::AddBttn_Click()
{
    m_records.add(NewRecord);
}

void VoucherFrame::CancelBttn_Click()
{
    m_records.cancel(NewRecord, TranNo->text().toLongLong());
}

void VoucherFrame::CancelOption_Click()
{
    ui::RecordNavigator::showCancelMark(CancelOption);
}

void VoucherFrame::DelBttn_Click()
{
    // Both callbacks lead to virtual methods, so a screen with its own deleteRefusal and
    // removeStored needs no button code of its own. The version passed on is the one read at
    // opening, which ties the delete to the voucher as the user saw it.
    m_records.deleteShown(
        NewRecord, TranNo->text().toLongLong(), m_shownDocNo,
        [this](qint64 tranNo) { removeStored(tranNo, m_shownVersion); }, QStringLiteral("The voucher could not be deleted. "),
        [this](qint64 tranNo) { return deleteRefusal(tranNo); });
}

std::optional<QString> VoucherFrame::deleteRefusal(qint64)
{
    // An empty result means no objection, so by default the delete goes ahead to the user's
    // confirmation.
    return std::nullopt;
}

void VoucherFrame::removeStored(qint64 tranNo, qint64 openedVersion)
{
    m_store.remove(tranNo, openedVersion);
}

void VoucherFrame::EditBttn_Click()
{
    openFindDialog();
}

void VoucherFrame::CA_Click()
{
    if (!m_session.CheckUserRight(RightChartOfAccounts))
        return;
    accounts::ModifyAccounts dialog(m_session, this);
    dialog.exec();
}

bool VoucherFrame::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is installed on the whole application, so events of other windows and controls
    // pass through here too. The navigator gets both this screen and the watched object to decide
    // whether the key is meant for this screen.
    if (ui::RecordNavigator::isSaveShortcut(this, watched, event)) {
        // The save button is disabled while a saved document waits for its print-out: Ctrl+S
        // then does nothing, so the print asked for is not lost.
        if (SaveBttn->isEnabled())
            SaveBttn_Click();
        // The key counts as handled even when the save button is disabled, so it does not travel
        // on to the control that has the focus.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void VoucherFrame::closeEvent(QCloseEvent *event)
{
    m_records.unload();
    QWidget::closeEvent(event);
}

} // namespace kevra::payments
