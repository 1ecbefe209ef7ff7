/*
 * Provides the common screen of the sale documents: header, customer, item grid, totals and record
 * buttons, varied by the SaleDocumentKind given to the constructor. The screen is either on a new
 * document, prepared by NewVoucher, or on a stored one, shown by EditingRecord; NewRecord tells
 * which, and the record navigator calls both. Edits to the lines, discount or received amount run
 * ComputeTotals, and a customer code runs LookUpPartyDetails. Saving goes through SaveVoucher,
 * which saves, prints if PrintMode asks for it and then moves on to a new document. Call Form_Load
 * after construction to show the first record.
 */
#include "sales/SaleDocumentFrame.h"

#include "accounts/ModifyCustomers.h"
#include "common/db/Connection.h"
#include "common/db/DbError.h"
#include "common/session/Codes.h"
#include "common/session/Session.h"
#include "common/ui/AmountBox.h"
#include "common/ui/AccountPicker.h"
#include "common/ui/InputFilters.h"
#include "common/ui/LockedBox.h"
#include "common/ui/MsgBox.h"
#include "common/ui/Platform.h"
#include "common/ui/VoucherLineModel.h"
#include "payments/EntryControls.h"
#include "payments/SerialClaim.h"
#include "payments/print/AccountingVoucher.h"
#include "sales/SaleTotals.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kevra::sales {

namespace {
const QString kRecordNotFound = QStringLiteral("Record Not Found");
// The text an amount box falls back to when it is empty or has nothing to show.
const QString kZero = QStringLiteral("0.00");

using payments::lockedBox;
using payments::referenceList;
using payments::selectReference;
using payments::textBox;
} // namespace

// kind is moved into m_kind, so everything after that reads m_kind. Members are initialised in
// declaration order, so m_kind must stay declared ahead of m_store and m_records, which use its
// type and rights. The navigator receives three callbacks: the list of stored keys, showing a
// record and starting a new one.
SaleDocumentFrame::SaleDocumentFrame(Session &session, SaleDocumentKind kind, QWidget *parent)
    : QWidget(parent), PrintTimer(1000, [this] { PrintTimer_Timer(); }, this), m_session(session),
      m_kind(std::move(kind)), m_store(session.posting(), m_kind.tranType),
      m_records(session, this, m_kind.newRight, m_kind.browseRight, [this] { return ui::keysOf(m_store.headerSet()); },
                [this] { EditingRecord(); }, [this] { NewVoucher(); })
{
    setWindowTitle(m_kind.screenCaption);
    Heading = payments::headingLabel(m_kind.heading, this);

    DocNo = textBox(this, 8);
    ui::FilterDigitKey(DocNo, 9);
    TrDate = payments::documentDateBox(this);

    PartyFrame = new QGroupBox(QStringLiteral("Customer"), this);
    PartyCodeTxt = textBox(PartyFrame, 8);
    PartyNameTxt = textBox(PartyFrame, 0);
    ui::LockBox(PartyNameTxt);
    PartyAddress = textBox(PartyFrame, 250);
    PartyTel = textBox(PartyFrame, 100);
    PartyBal = lockedBox(PartyFrame);
    auto *party = new QGridLayout(PartyFrame);
    party->addWidget(new QLabel(QStringLiteral("Code"), PartyFrame), 0, 0);
    party->addWidget(PartyCodeTxt, 0, 1);
    party->addWidget(new QLabel(QStringLiteral("Balance"), PartyFrame), 0, 2);
    party->addWidget(PartyBal, 0, 3);
    party->addWidget(new QLabel(QStringLiteral("Name"), PartyFrame), 1, 0);
    party->addWidget(PartyNameTxt, 1, 1, 1, 3);
    party->addWidget(new QLabel(QStringLiteral("Address"), PartyFrame), 2, 0);
    party->addWidget(PartyAddress, 2, 1, 1, 3);
    party->addWidget(new QLabel(QStringLiteral("Telephone"), PartyFrame), 3, 0);
    party->addWidget(PartyTel, 3, 1, 1, 3);

    D1 = textBox(this, 100);
    // With a text date the box is both D1Dt and m_d1Date. Otherwise D1Dt is not created, the code
    // tests it before use, and the date control is supplied through placeD1Date.
    if (m_kind.d1DateIsText)
        m_d1Date = D1Dt = textBox(this, 100);
    // D2 and D2Dt are created together, so a test of D2 alone is enough before either is used.
    if (m_kind.hasD2) {
        D2 = textBox(this, 100);
        D2Dt = textBox(this, 100);
    }
    Terms = textBox(this, 250);
    IncomeCode = textBox(this, 8);
    IncomeAcc = lockedBox(this);
    JobList = referenceList(this);
    EmpList = referenceList(this);
    Desc = textBox(this, 250);
    CancelOption = new QCheckBox(QStringLiteral("Cancel "), this);
    // Hidden holder of the transaction key. On a stored document it is that document's key; on a
    // new one it is the last stored key, which gives the Previous and Next buttons a place to
    // start from.
    TranNo = new QLineEdit(this);
    TranNo->hide();

    Grid = new SaleLineGrid(this);
    Lines = new SaleLineModel(this);
    Grid->setLineModel(Lines);

    TExc = lockedBox(this);
    Discount = textBox(this, ui::AmountTextLength);
    // Pasted text that is no amount stays in the box for the save to name, as on the receipt.
    ui::FilterNumericKey(Discount);
    NetTotal = lockedBox(this);
    Received = textBox(this, ui::AmountTextLength);
    ui::FilterNumericKey(Received);
    Balance = lockedBox(this);
    for (QLineEdit *box : {TExc, Discount, NetTotal, Received, Balance})
        box->setAlignment(Qt::AlignRight);
    for (QLineEdit *box : {PartyBal, TExc, Discount, NetTotal, Received, Balance})
        ui::keepWideEnoughForAmounts(box);
    AmtWords = new QLabel(this);
    AmtWords->setWordWrap(true);

    PrevBttn = new QPushButton(QStringLiteral("<<"), this);
    PrevBttn->setToolTip(QStringLiteral("Previous Record"));
    NextBttn = new QPushButton(QStringLiteral(">>"), this);
    NextBttn->setToolTip(QStringLiteral("Next Record"));
    AddBttn = new QPushButton(QStringLiteral("Add"), this);
    SaveBttn = new QPushButton(QStringLiteral("Save (Ctrl+S)"), this);
    CancelBttn = new QPushButton(QStringLiteral("Cancel"), this);
    DelBttn = new QPushButton(QStringLiteral("Delete"), this);
    EditBttn = new QPushButton(QStringLiteral("Find"), this);
    RetBttn = new QPushButton(QStringLiteral("Retrieve Last Saved"), this);
    if (m_kind.hasPrintSettings)
        SetBttn = new QPushButton(QStringLiteral("Print Settings"), this);
    CA = new QPushButton(QStringLiteral("New Customer"), this);
    PrintBill[0] = new QPushButton(QStringLiteral("Print"), this);
    PrintBill[1] = new QPushButton(QStringLiteral("Voucher"), this);

    // Header: serial, date and references on the left, the customer on the right.
    m_head = new QGridLayout;
    m_head->addWidget(new QLabel(QStringLiteral("Serial No"), this), 0, 0);
    m_head->addWidget(DocNo, 0, 1);
    m_head->addWidget(new QLabel(QStringLiteral("Date"), this), 0, 2);
    m_head->addWidget(TrDate, 0, 3);
    m_head->addWidget(new QLabel(m_kind.d1Label, this), 1, 0);
    m_head->addWidget(D1, 1, 1);
    m_head->addWidget(new QLabel(QStringLiteral("Dated "), this), 1, 2);
    // When there is no text box for the date, row 1, column 3 stays free for the control that
    // placeD1Date puts there.
    if (D1Dt)
        m_head->addWidget(D1Dt, 1, 3);
    if (D2) {
        m_head->addWidget(new QLabel(QStringLiteral("Delivery Challan No."), this), 2, 0);
        m_head->addWidget(D2, 2, 1);
        m_head->addWidget(new QLabel(QStringLiteral("Dated "), this), 2, 2);
        m_head->addWidget(D2Dt, 2, 3);
    }
    m_head->addWidget(new QLabel(QStringLiteral("Terms of Payment"), this), 3, 0);
    m_head->addWidget(Terms, 3, 1, 1, 3);
    m_head->addWidget(new QLabel(QStringLiteral("Income Account"), this), 4, 0);
    m_head->addWidget(IncomeCode, 4, 1);
    m_head->addWidget(IncomeAcc, 4, 2, 1, 2);
    m_head->addWidget(new QLabel(QStringLiteral("Job No & Description"), this), 5, 0);
    m_head->addWidget(JobList, 5, 1, 1, 3);
    m_head->addWidget(new QLabel(QStringLiteral("Employee Reference"), this), 6, 0);
    m_head->addWidget(EmpList, 6, 1, 1, 3);
    m_head->addWidget(PartyFrame, 0, 4, 6, 1);
    m_head->addWidget(CancelOption, 6, 4);

    auto *totalsFrame = new QGroupBox(QStringLiteral("Totals "), this);
    auto *totals = new QGridLayout(totalsFrame);
    const QList<QPair<QString, QLineEdit *>> totalRows = {{QStringLiteral("Totals "), TExc},
                                                          {QStringLiteral("Discount "), Discount},
                                                          {QStringLiteral("Net Total "), NetTotal},
                                                          {m_kind.receivedLabel, Received},
                                                          {QStringLiteral("Balance "), Balance}};
    for (int i = 0; i < totalRows.size(); ++i) {
        totals->addWidget(new QLabel(totalRows[i].first, totalsFrame), i, 0);
        totals->addWidget(totalRows[i].second, i, 1);
    }
    auto *remarks = new QGridLayout;
    remarks->addWidget(new QLabel(QStringLiteral("Remarks"), this), 0, 0);
    remarks->addWidget(Desc, 0, 1);
    remarks->addWidget(new QLabel(QStringLiteral("Amount in Words:"), this), 1, 0);
    remarks->addWidget(AmtWords, 1, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addLayout(remarks, 1);
    bottom->addWidget(totalsFrame);

    auto *buttons = new QHBoxLayout;
    // SetBttn exists only for kinds with print settings, hence the test inside the loop.
    for (QPushButton *b : {PrevBttn, NextBttn, AddBttn, SaveBttn, CancelBttn, DelBttn, EditBttn, RetBttn, SetBttn, CA,
                           PrintBill[0], PrintBill[1]}) {
        if (b)
            buttons->addWidget(b);
    }

    auto *page = new QVBoxLayout(this);
    page->addWidget(Heading);
    page->addLayout(m_head);
    page->addWidget(Grid, 1);
    page->addLayout(bottom);
    page->addLayout(buttons);

    // The picker pairs each code box with its name box. A change of the customer code also fetches
    // address, terms, credit limit and balance; a change of the income code needs no more than the
    // name.
    Picker = new ui::AccountPicker(session, this);
    Picker->attachCodeBox(PartyCodeTxt, PartyNameTxt, ui::AccountScope::Customers);
    Picker->attachCodeBox(IncomeCode, IncomeAcc, ui::AccountScope::Income);
    connect(Picker, &ui::AccountPicker::codeChanged, this, [this](QLineEdit *box) {
        if (box == PartyCodeTxt)
            LookUpPartyDetails();
    });

    connect(Grid, &SaleLineGrid::totalNeeded, this, &SaleDocumentFrame::ComputeTotals);
    // textChanged also fires when the program sets the text, so loading a document recomputes the
    // totals and ComputeTotals can trigger itself; its m_computing flag stops that.
    connect(Discount, &QLineEdit::textChanged, this, &SaleDocumentFrame::ComputeTotals);
    connect(Received, &QLineEdit::textChanged, this, &SaleDocumentFrame::ComputeTotals);
    connect(PrevBttn, &QPushButton::clicked, this, &SaleDocumentFrame::PrevBttn_Click);
    connect(NextBttn, &QPushButton::clicked, this, &SaleDocumentFrame::NextBttn_Click);
    connect(AddBttn, &QPushButton::clicked, this, &SaleDocumentFrame::AddBttn_Click);
    connect(SaveBttn, &QPushButton::clicked, this, &SaleDocumentFrame::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &SaleDocumentFrame::CancelBttn_Click);
    connect(DelBttn, &QPushButton::clicked, this, &SaleDocumentFrame::DelBttn_Click);
    connect(EditBttn, &QPushButton::clicked, this, &SaleDocumentFrame::EditBttn_Click);
    connect(RetBttn, &QPushButton::clicked, this, &SaleDocumentFrame::RetBttn_Click);
    if (SetBttn)
        connect(SetBttn, &QPushButton::clicked, this, &SaleDocumentFrame::SetBttn_Click);
    connect(CA, &QPushButton::clicked, this, &SaleDocumentFrame::CA_Click);
    connect(PrintBill[0], &QPushButton::clicked, this, [this] { PrintBill_Click(0); });
    connect(PrintBill[1], &QPushButton::clicked, this, [this] { PrintBill_Click(1); });
    connect(CancelOption, &QCheckBox::toggled, this, &SaleDocumentFrame::CancelOption_Click);
    // The screen sees Ctrl+S before any of its controls, and the boxes' focus losses.
    qApp->installEventFilter(this);
    resize(1100, 720);
    // Long names in the head, long descriptions and many lines in the grid: the main window gives
    // the screen its whole client area rather than cutting them beside unused room.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

SaleDocumentFrame::~SaleDocumentFrame()
{
    // An open cell editor would store into this screen as the focus leaves it during the
    // screen's own destruction.
    Grid->abandonEdit();
    qApp->removeEventFilter(this);
}

// Puts the given control in the date cell of the reference row. Call it before Form_Load, which
// builds the focus chain from m_d1Date; a control placed later would not be in that chain.
void SaleDocumentFrame::placeD1Date(QWidget *control)
{
    m_head->addWidget(control, 1, 3);
    m_d1Date = control;
}

// Separate from the constructor so that whatever is added to the screen after the common controls
// is in place before the first record is shown. LastSavedTranNo starts at 0, meaning nothing has
// been saved in this window yet.
void SaleDocumentFrame::Form_Load()
{
    PartyCreditLimit = Money();
    LastSavedTranNo = 0;
    m_records.openFirst(LastSavedTranNo);
    ui::SetFocusChain(focusChain());
}

// The order is the order in which focus travels. Stops may be null where the kind lacks a control,
// such as D2 or SetBttn, so whoever walks the list must test the widget. nextDocument relies on
// DocNo standing first.
QList<ui::FocusStop> SaleDocumentFrame::focusChain() const
{
    return {{"DocNo", DocNo},
            {"TrDate", TrDate},
            {"PartyCodeTxt", PartyCodeTxt},
            {"PartyNameTxt", PartyNameTxt},
            {"PartyAddress", PartyAddress},
            {"PartyTel", PartyTel},
            {"D1", D1},
            {"D1Dt", m_d1Date},
            {"D2", D2},
            {"D2Dt", D2Dt},
            {"Terms", Terms},
            {"IncomeCode", IncomeCode},
            {"IncomeAcc", IncomeAcc},
            {"JobList", JobList},
            {"EmpList", EmpList},
            {"SerialBox", Grid->SerialBox},
            {"Grid", Grid},
            {"Discount", Discount},
            {"Received", Received},
            {"Desc", Desc},
            {"CancelOption", CancelOption},
            {"PrevBttn", PrevBttn},
            {"NextBttn", NextBttn},
            {"AddBttn", AddBttn},
            {"SaveBttn", SaveBttn},
            {"CancelBttn", CancelBttn},
            {"DelBttn", DelBttn},
            {"EditBttn", EditBttn},
            {"RetBttn", RetBttn},
            {"SetBttn", SetBttn},
            {"CA", CA},
            {"PrintBill(0)", PrintBill[0]},
            {"PrintBill(1)", PrintBill[1]}};
}

// Covers the buttons that act on the document, leaving out Previous and Next. saveShown turns them
// off after a save, and NewVoucher or EditingRecord turns them on again once another document is
// on screen.
void SaleDocumentFrame::setRecordButtonsEnabled(bool enabled)
{
    for (QPushButton *b : {CA, AddBttn, SaveBttn, CancelBttn, DelBttn, EditBttn, RetBttn, SetBttn, PrintBill[0],
                           PrintBill[1]}) {
        if (b)
            b->setEnabled(enabled);
    }
}

// Resets the screen to an empty document. It runs at the navigator's request, after every
// completed save and after a failed load, so nothing of the earlier document may be left behind.
void SaleDocumentFrame::NewVoucher()
{
    NewRecord = true;
    Grid->SerialBox_LostFocus();
    Lines->clear();
    Grid->PadGridRows(m_kind.gridCapacity);
    // The keys are read again before lastKeyText is asked, so that a document saved a moment ago
    // counts as the last one.
    m_records.reload();
    DocNo->setText(QString::number(m_store.proposeSerial()));
    TranNo->setText(m_records.lastKeyText());
    // These three describe the stored version of a document. A new one has none, so they go back
    // to zero and readDocument passes no old balance or customer on to the save.
    m_shownDocNo = 0;
    m_storedBalance = Money();
    m_storedPartyCode = 0;
    TrDate->setDate(ui::Today());
    for (QLineEdit *box : {D1, D1Dt, D2, D2Dt, PartyCodeTxt, PartyNameTxt, PartyAddress, PartyTel, Terms, Desc}) {
        if (box)
            box->clear();
    }
    PartyNameTxt->setReadOnly(true);
    PartyCreditLimit = Money();
    showReferences(0, 0);
    IncomeCode->setText(QString::number(m_kind.defaultIncomeCode));
    CancelOption->setChecked(false);
    // Called directly because the check box signals only a change: if it was already unchecked, no
    // signal would refresh the mark.
    CancelOption_Click();
    Discount->setText(kZero);
    Received->setText(kZero);
    clearExtra();
    ShowPartyBalance();
    // Needed even though the boxes above were just set: a box that already showed "0.00" sends no
    // change signal, and the income and customer fields do not guarantee a recalculation.
    ComputeTotals();
    setRecordButtonsEnabled(true);
}

// Shows the document whose key the session carries in LedgerRef. A header that is missing or
// cannot be read leaves the present screen as it was, because nothing has been changed by then.
void SaleDocumentFrame::EditingRecord()
{
    const qint64 wanted = m_session.LedgerRef;
    // The hand-over is spent whatever is found, so no later screen reads it again.
    m_session.LOpen = false;
    std::optional<db::Recordset> header;
    try {
        header = m_store.loadHeader(wanted);
    } catch (const db::DbError &e) {
        ui::MsgInfo(e.message(), kRecordNotFound, this);
        return;
    }
    if (!header) {
        m_records.reportMissing();
        return;
    }
    try {
        // The lines are read before any field is touched, so that a failure here happens while the
        // screen still holds its previous content.
        const db::Recordset lines = SaleLinesOf(m_session.Kevraconn, wanted);
        NewRecord = false;
        m_shownDocNo = header->integer(QStringLiteral("DocNo"));
        // A cancelled document's balance is not in the customer's balance, so it is not taken off.
        m_storedBalance = header->flag(QStringLiteral("Cancel")) ? Money()
                                                                 : Money::fromDb(header->value(QStringLiteral("Balance")));
        m_storedPartyCode = header->integer(QStringLiteral("PartyCode2"));
        // The version as read now goes along with a later save or delete, so that the store can
        // tell whether the document has changed in the meantime.
        m_storedVersion = header->integer(QStringLiteral("Version"));
        TranNo->setText(QString::number(wanted));
        Grid->SerialBox_LostFocus();
        showStored(*header);
        Lines->load(lines);
        // Padding follows the load, so that the empty rows come after the stored lines up to the
        // kind's capacity.
        Grid->PadGridRows(m_kind.gridCapacity);
        showExtra(*header);
        ShowPartyBalance();
        // The stored net total, balance and words are not copied to the screen; they are worked
        // out afresh from the lines, the discount and the received amount.
        ComputeTotals();
        setRecordButtonsEnabled(true);
    } catch (const db::DbError &e) {
        // A half-shown document must not be saved over the stored one: start a new one instead.
        ui::MsgInfo(QStringLiteral("The document could not be read. ") + e.message(), kRecordNotFound, this);
        NewVoucher();
    }
}

// Copies the header into the boxes. The order matters, since setting a code box starts look-ups
// that overwrite the fields depending on it.
void SaleDocumentFrame::showStored(const db::Recordset &h)
{
    DocNo->setText(h.text(QStringLiteral("DocNo")));
    TrDate->setDate(QDate::fromString(h.text(QStringLiteral("TranDate")), QStringLiteral("yyyy-MM-dd")));
    D1->setText(h.text(QStringLiteral("D1")));
    if (D1Dt)
        D1Dt->setText(h.text(QStringLiteral("D1Date")));
    if (D2) {
        D2->setText(h.text(QStringLiteral("D2")));
        D2Dt->setText(h.text(QStringLiteral("D2Date")));
    }
    IncomeCode->setText(h.text(QStringLiteral("PartyCode")));
    // The code's look-ups run first; the stored name, address, telephone, terms and employee win.
    PartyCodeTxt->setText(h.text(QStringLiteral("PartyCode2")));
    PartyNameTxt->setText(h.text(QStringLiteral("Text1")));
    PartyAddress->setText(h.text(QStringLiteral("Text2")));
    PartyTel->setText(h.text(QStringLiteral("Text3")));
    Terms->setText(h.text(QStringLiteral("Nature")));
    // Comes after the customer code, whose look-up selects the customer's usual employee; the
    // employee stored with the document replaces that choice.
    showReferences(h.integer(QStringLiteral("JobIDFrom")), h.integer(QStringLiteral("EmpID")));
    Desc->setText(h.text(QStringLiteral("Desc")));
    Discount->setText(formatTotal(Money::fromDb(h.value(QStringLiteral("Discount")))));
    Received->setText(formatTotal(Money::fromDb(h.value(QStringLiteral("Received")))));
    CancelOption->setChecked(h.flag(QStringLiteral("Cancel")));
    CancelOption_Click();
}

// The id is used both to fetch the list and to select the entry, and 0 stands for no reference.
// m_jobs and m_employees must match the combo boxes, because readDocument uses them to find the
// chosen ids.
void SaleDocumentFrame::showReferences(qint64 jobId, qint64 empId)
{
    payments::showReference(JobList, m_jobs, payments::openJobs(m_session.Kevraconn, jobId), jobId);
    payments::showReference(EmpList, m_employees, payments::currentEmployees(m_session.Kevraconn, empId), empId);
}

// Gathers the screen into one value for the checks and the save, without changing anything. Names,
// codes and amounts are passed as shown, so ComputeTotals must have run first, as saveShown makes
// sure.
SaleDocumentInput SaleDocumentFrame::readDocument() const
{
    SaleDocumentInput in;
    in.newRecord = NewRecord;
    // TranNo is not empty on a new document, as it holds the last stored key. With 57 in the box,
    // a new document passes 0 and an existing one passes 57.
    in.tranNo = NewRecord ? 0 : TranNo->text().toLongLong();
    in.storedDocNo = m_shownDocNo;
    in.storedBalance = m_storedBalance;
    in.storedPartyCode = m_storedPartyCode;
    if (!NewRecord)
        in.storedVersion = m_storedVersion;
    in.docNo = DocNo->text();
    in.date = TrDate->date();
    in.terms = Terms->text();
    in.desc = Desc->text();
    in.d1 = D1->text();
    in.d1Date = D1Dt ? D1Dt->text() : QString();
    in.d2 = D2 ? D2->text() : QString();
    in.d2Date = D2Dt ? D2Dt->text() : QString();
    in.incomeCode = IncomeCode->text();
    in.incomeName = IncomeAcc->text();
    in.partyCode = PartyCodeTxt->text();
    in.partyName = PartyNameTxt->text();
    in.partyAddress = PartyAddress->text();
    in.partyTel = PartyTel->text();
    in.jobText = JobList->currentText();
    in.jobId = payments::chosenReference(JobList, m_jobs);
    in.empText = EmpList->currentText();
    in.empId = payments::chosenReference(EmpList, m_employees);
    in.cancel = CancelOption->isChecked();
    in.netTotalText = NetTotal->text();
    in.receivedText = Received->text();
    in.balanceText = Balance->text();
    in.discount = Money::parseOrZero(Discount->text());
    // parseOrZero turns unreadable text into 0, which would look like no discount at all. The flag
    // keeps the two apart; the received amount has the same pair.
    in.discountIsAmount = !ui::pastedNoAmount(Discount->text());
    in.receivedIsAmount = !ui::pastedNoAmount(Received->text());
    in.netTotal = Money::parseOrZero(NetTotal->text());
    in.received = Money::parseOrZero(Received->text());
    in.balance = Money::parseOrZero(Balance->text());
    // Balance and credit limit come from the kept Money values, not from the box's text.
    in.partyBalance = PartyBalanceValue;
    in.creditLimit = PartyCreditLimit;
    in.lines = Lines->linesToSave();
    return in;
}

// Recalculates the totals panel from the lines, the discount and the received amount. It may be
// called at any time and as often as needed; the boxes it writes are results, except that it can
// also fill in Discount and Received.
void SaleDocumentFrame::ComputeTotals()
{
    // Setting Discount and Received below runs their change handlers: one pass is enough.
    if (m_computing)
        return;
    m_computing = true;
    // Walk-in status is read from the code box on each pass, so a change of customer takes effect
    // at the next calculation.
    const bool walkIn = isWalkInCustomer(PartyCodeTxt->text());
    SaleTotals t;
    try {
        t = computeSaleTotals(Lines->grossTotal(), Discount->text(), Received->text(), walkIn);
    } catch (const MoneyOverflow &) {
        // Lines beyond the range of cents have no total to show; the save refuses them.
        for (QLineEdit *box : {TExc, NetTotal, Balance})
            box->clear();
        AmtWords->clear();
        // The flag must be cleared on this early exit as well, or no later change would be
        // calculated.
        m_computing = false;
        return;
    }
    TExc->setText(formatTotal(t.gross));
    // A box the user is typing in is never rewritten under the cursor: emptied, it counts as
    // zero and shows "0.00" once the user leaves it.
    if (!t.discountWasNumber && !ui::pastedNoAmount(Discount->text()) && !Discount->hasFocus())
        Discount->setText(kZero);
    NetTotal->setText(formatTotal(t.net));
    AmtWords->setText(amountInWords(m_session.CurrencyName, t.net));
    // A walk-in customer settles in full: with a net total of 950.00 the received box is set to
    // 950.00, whatever was typed there.
    if (walkIn)
        Received->setText(NetTotal->text());
    else if (!t.receivedWasNumber && !ui::pastedNoAmount(Received->text()) && !Received->hasFocus())
        Received->setText(kZero);
    Balance->setText(formatTotal(t.balance));
    m_computing = false;
}

// Keeps the box and PartyBalanceValue in step: the first is for reading, the second goes into the
// save's input. An unusable code sets both to zero, so that the previous customer's balance is
// never carried over.
void SaleDocumentFrame::ShowPartyBalance()
{
    const std::optional<qint64> code = ui::accountCodeOf(PartyCodeTxt->text());
    // Where only customers are taken, any other account's balance beside the emptied name
    // would read as the customer's.
    if (!code || (m_kind.customersOnly && !isCustomer(*code))) {
        PartyBal->setText(kZero);
        PartyBalanceValue = Money();
        return;
    }
    const PartyBalance b = m_store.partyBalance(*code);
    PartyBal->setText(b.text());
    PartyBalanceValue = b.dif;
}

// The list is asked whether it contains the code before the account's type is read, so an unknown
// code is simply no customer.
bool SaleDocumentFrame::isCustomer(qint64 code) const
{
    const AccountList &accounts = m_session.AccListRst;
    return accounts.contains(code) && accounts.valueOf(code, QStringLiteral("Level1ID")).toInt() == MainTypeCustomers;
}

// Runs when the customer code changes. There are three outcomes: no valid code empties the
// details, an accepted account fills them, and an account that is unknown or of the wrong kind
// empties them too. If the account list itself is empty the details stay as they are, since the
// code cannot be judged.
void SaleDocumentFrame::LookUpPartyDetails()
{
    const AccountList &accounts = m_session.AccListRst;
    const std::optional<qint64> code = ui::accountCodeOf(PartyCodeTxt->text());
    const auto clearDetails = [this] {
        for (QLineEdit *box : {PartyNameTxt, PartyAddress, PartyTel, Terms})
            box->clear();
        PartyCreditLimit = Money();
        selectReference(EmpList, 0);
    };
    // Without a code there is no walk-in customer either, so the name is locked again.
    if (!code) {
        clearDetails();
        PartyNameTxt->setReadOnly(true);
    } else if (accounts.count() > 0) {
        const bool accepted = accounts.contains(*code) && (!m_kind.customersOnly || isCustomer(*code));
        if (accepted) {
            PartyNameTxt->setText(accounts.nameOf(*code));
            PartyAddress->setText(accounts.valueOf(*code, QStringLiteral("Address")).toString());
            PartyTel->setText(accounts.valueOf(*code, QStringLiteral("Phone")).toString());
            Terms->setText(accounts.valueOf(*code, QStringLiteral("CreditTerms")).toString());
            // Kinds that keep no credit limit get zero, so a limit from an earlier customer cannot
            // linger.
            PartyCreditLimit = m_kind.keepsCreditLimit
                                   ? Money::fromDb(accounts.valueOf(*code, QStringLiteral("CreditLimit")))
                                   : Money();
            selectReference(EmpList, accounts.valueOf(*code, QStringLiteral("EmpID")).toLongLong());
            // Only the walk-in customer's name may be typed over.
            PartyNameTxt->setReadOnly(*code != AccWalkInCustomer);
        } else {
            clearDetails();
        }
    }
    // Both run for every outcome: the balance belongs to the code, and the totals depend on
    // whether it is the walk-in customer's.
    ShowPartyBalance();
    ComputeTotals();
}

// Tidies the box when focus leaves it: a readable amount is reformatted, an empty box becomes
// "0.00", and any other text stays as it is for the save to report.
void SaleDocumentFrame::Discount_LostFocus()
{
    if (const std::optional<Money> m = Money::parse(Discount->text()))
        Discount->setText(formatTotal(*m));
    else if (Discount->text().trimmed().isEmpty())
        Discount->setText(kZero);
}

void SaleDocumentFrame::Received_LostFocus()
{
    if (const std::optional<Money> m = Money::parse(Received->text()))
        Received->setText(formatTotal(*m));
    else if (Received->text().trimmed().isEmpty())
        Received->setText(kZero);
}

void SaleDocumentFrame::refuse(const QString &text)
{
    ui::MsgInfo(text, kSaleCannotSave, this);
}

// Used for a serial already taken: focus goes to the serial box, where the user has to correct it.
void SaleDocumentFrame::refuse(const QString &text, bool focusSerial)
{
    refuse(text);
    if (focusSerial)
        DocNo->setFocus();
}

SaleDocumentFrame::PrintHeader SaleDocumentFrame::printHeader() const
{
    return {DocNo->text(),       TrDate->date(),        Terms->text(),
            PartyNameTxt->text(), PartyAddress->text(), PartyTel->text()};
}

// Reads the saved lines back from the database under PrintTranNo, so SaveVoucher must have set
// that key. The recordset is closed as soon as show returns, so show must not keep a reference to
// it.
void SaleDocumentFrame::printSavedLines(const std::function<void(const db::Recordset &lines)> &show)
{
    m_session.VoucherRst = SaleLinesOf(m_session.Kevraconn, PrintTranNo);
    show(m_session.VoucherRst);
    m_session.VoucherRst.close();
}

void SaleDocumentFrame::SaveBttn_Click()
{
    PrintMode = 0;
    SaveVoucher();
}

void SaleDocumentFrame::PrintBill_Click(int index)
{
    // Button 0 gives mode 1, the document itself; button 1 gives mode 2, the accounting voucher.
    // Mode 0 is a plain save. Printing always saves first.
    PrintMode = index == 0 ? 1 : 2;
    SaveVoucher();
}

// A result of 0 means not saved, whatever the reason, and the user has then been told of a
// database error here.
qint64 SaleDocumentFrame::saveDocumentReporting()
{
    try {
        return saveDocument();
    } catch (const db::DbError &e) {
        // The serial look-up of the checks failed: nothing is written, the entries stay.
        refuse(QStringLiteral("The document could not be saved. ") + e.message());
        return 0;
    }
}

// Runs the write and turns its failures into messages. It returns the new key, or 0 after a
// failure, so callers test one value instead of catching exceptions. failureLead opens the message
// for a database error only; the other two carry their full text.
qint64 SaleDocumentFrame::postReporting(const QString &failureLead, const std::function<qint64()> &post)
{
    try {
        return post();
    } catch (const payments::DuplicateSerial &e) {
        refuse(e.message(), true);
    } catch (const payments::SaveRefused &e) {
        // Another workstation changed what the checks read: this document, an invoice's balance.
        refuse(e.message());
    } catch (const db::DbError &e) {
        refuse(failureLead + e.message());
    }
    return 0;
}

// Each step can stop the save, and the order counts: the user's right first, then the open cell,
// then the totals, then the write. Skipping the cell would save the lines without the value still
// being typed.
qint64 SaleDocumentFrame::saveShown()
{
    if (!m_records.maySave(NewRecord))
        return 0;
    if (!Grid->commitOpenEditor())
        return 0; // the cell said why
    ComputeTotals();
    const qint64 saved = saveDocumentReporting();
    if (saved == 0)
        return 0;
    // The buttons stay off until another document is shown, so the one just saved cannot be saved
    // a second time while its voucher is pending.
    setRecordButtonsEnabled(false);
    TranNo->setText(QString::number(saved));
    LastSavedTranNo = saved;
    return saved;
}

// Saves and then finishes according to PrintMode. On a failed save nothing moves on: the entries
// remain for the user to correct.
void SaleDocumentFrame::SaveVoucher()
{
    const qint64 saved = saveShown();
    if (saved == 0)
        return;
    // Kept apart from TranNo because the printing reads the document by this key.
    PrintTranNo = saved;
    switch (PrintMode) {
    case 0: nextDocument(); break;
    case 1:
        m_session.DocType = m_kind.tranType;
        printReporting([this] { printDocument(); });
        nextDocument();
        break;
    // The voucher is left to PrintTimer_Timer, which shows it and then starts the next document;
    // nextDocument must therefore not be called here.
    case 2: PrintTimer.setEnabled(true); break;
    default: break;
    }
}

// Second half of a save with voucher. The document type is set just before the voucher is shown,
// so nothing done during the wait can leave another type in the session.
void SaleDocumentFrame::PrintTimer_Timer()
{
    if (PrintMode == 2) {
        m_session.DocType = m_kind.tranType;
        printReporting([this] { payments::print::ShowAccountingVoucher(m_session, PrintTranNo, this); });
    }
    nextDocument();
}

void SaleDocumentFrame::nextDocument()
{
    NewVoucher();
    // The next document is typed from its first box, not from where the save was asked.
    for (const ui::FocusStop &stop : focusChain()) {
        if (stop.widget) {
            stop.widget->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

// A print failure must not look like a failed save. The error is reported and swallowed here, so
// the caller still goes on to the next document.
void SaleDocumentFrame::printReporting(const std::function<void()> &print)
{
    try {
        print();
    } catch (const db::DbError &e) {
        ui::MsgInfo(QStringLiteral("The document was saved but could not be printed. ") + e.message(),
                    QStringLiteral("Cannot Print"), this);
    }
}

// NewRecord goes along with the key because TranNo alone cannot tell a new document from the last
// stored one.
void SaleDocumentFrame::PrevBttn_Click()
{
    m_records.previous(NewRecord, TranNo->text().toLongLong());
}

void SaleDocumentFrame::NextBttn_Click()
{
    m_records.next(NewRecord, TranNo->text().toLongLong());
}

void SaleDocumentFrame::AddBttn_Click()
{
    m_records.add(NewRecord);
}

void SaleDocumentFrame::CancelBttn_Click()
{
    m_records.cancel(NewRecord, TranNo->text().toLongLong());
}

void SaleDocumentFrame::CancelOption_Click()
{
    ui::RecordNavigator::showCancelMark(CancelOption);
}

// The navigator leads the deletion and gets two callbacks, one to delete and one to ask the store
// for a reason against it. The deletion passes the version read when the document was shown.
void SaleDocumentFrame::DelBttn_Click()
{
    m_records.deleteShown(
        NewRecord, TranNo->text().toLongLong(), m_shownDocNo, [this](qint64 tranNo) { m_store.remove(tranNo, m_storedVersion); },
        QStringLiteral("The document could not be deleted. "),
        [this](qint64 tranNo) { return m_store.removeRefusal(tranNo); });
}

void SaleDocumentFrame::EditBttn_Click()
{
    openFindDialog();
}

// Passes the key of the last document saved in this window, or 0 if there has been none.
void SaleDocumentFrame::RetBttn_Click()
{
    m_records.retrieveLastSaved(LastSavedTranNo);
}

void SaleDocumentFrame::CA_Click()
{
    // Without the right to the chart of accounts the dialog is not even created.
    if (!m_session.CheckUserRight(RightChartOfAccounts))
        return;
    accounts::ModifyCustomers dialog(m_session, this);
    dialog.exec();
}

// Installed on the application, so events of other windows pass through here too; each branch
// therefore checks which object it concerns.
bool SaleDocumentFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (ui::RecordNavigator::isSaveShortcut(this, watched, event)) {
        // The save button is disabled while a saved document waits for its print-out: Ctrl+S
        // then does nothing, so the print asked for is not lost.
        if (SaveBttn->isEnabled())
            SaveBttn_Click();
        return true;
    }
    // The boxes are only tidied here and the event is passed on, so they still handle their own
    // loss of focus.
    if (event->type() == QEvent::FocusOut) {
        if (watched == D1)
            D1_LostFocus();
        else if (watched == Discount)
            Discount_LostFocus();
        else if (watched == Received)
            Received_LostFocus();
    }
    return QWidget::eventFilter(watched, event);
}

void SaleDocumentFrame::closeEvent(QCloseEvent *event)
{
    // The navigator is told before the base class handles the close.
    m_records.unload();
    QWidget::closeEvent(event);
}

} // namespace kevra::sales
