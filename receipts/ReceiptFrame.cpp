/*
 * Runs the screen shared by the receipt kinds, adding to the voucher frame a customer part with
 * invoice allocations and a petty part with the frame's own line grid. The radio buttons choose
 * the part on show, and with it whose total is put into words. Edits in the allocation grid or the
 * advance box lead to TotalValue2(), which refreshes m_totals and the total boxes. For saving, the
 * frame's checkVoucher() and writeVoucher() calls each turn the screen into a ReceiptInput through
 * readReceipt(); showStored() goes the other way.
 */
#include "receipts/ReceiptFrame.h"

#include "common/session/AccountList.h"
#include "common/session/Session.h"
#include "common/text/NumberToWords.h"
#include "common/ui/AccountPicker.h"
#include "common/ui/AmountBox.h"
#include "common/ui/InputFilters.h"
#include "common/ui/LockedBox.h"
#include "common/ui/MsgBox.h"
#include "common/ui/VoucherLineGrid.h"
#include "payments/CashBankBalance.h"
#include "payments/EntryControls.h"
#include "receipts/AllocationGrid.h"
#include "receipts/AllocationModel.h"
#include "receipts/ReceiptRules.h"
#include "sales/PendingInvoices.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kevra::receipts {

namespace {
QList<ui::LineColumn> pettyLineColumns()
{
    return {ui::LineColumn::accountCode(), ui::LineColumn::accountName(), ui::LineColumn::description(),
            ui::LineColumn::amount(QStringLiteral("            Amount"), QStringLiteral("Credit"))};
}

// A box that only shows a value: without a focus policy neither Tab nor a click stops at it.
QLineEdit *lockedBox(QWidget *parent, bool redBold = false)
{
    auto *box = new QLineEdit(parent);
    ui::LockBox(box);
    box->setFocusPolicy(Qt::NoFocus);
    if (redBold)
        box->setStyleSheet(QStringLiteral("QLineEdit { color: red; font-weight: bold; }"));
    return box;
}

QLineEdit *totalBox(QWidget *parent)
{
    QLineEdit *box = lockedBox(parent);
    box->setAlignment(Qt::AlignRight);
    QFont f = box->font();
    f.setBold(true);
    box->setFont(f);
    // Comes after the bold font, since the width is measured in the font the box has at that
    // moment.
    ui::keepWideEnoughForAmounts(box);
    return box;
}
} // namespace

ReceiptFrame::~ReceiptFrame()
{
    // An open allocation cell would store into this screen as the focus leaves it during the
    // screen's own destruction; the voucher lines are seen to by the frame.
    AgingGrid->abandonEdit();
}

ReceiptFrame::ReceiptFrame(Session &session, const ReceiptKind &kind, QWidget *parent)
    : VoucherFrame(session, kind.voucher, pettyLineColumns(), parent), m_receiptKind(kind), m_receipts(session.posting(), kind)
{
    // Has to come first: the controls connected below are created in it.
    buildLayout();
    Picker->attachCodeBox(PartyCode, PartyAcc, ui::AccountScope::Customers);
    // The picker reports changes of every code box attached to it, so the customer's is singled
    // out here.
    connect(Picker, &ui::AccountPicker::codeChanged, this, [this](QLineEdit *box) {
        if (box == PartyCode)
            PartyCode_Change();
    });
    // clicked() comes from the user alone; setChecked() does not emit it, so RecOpt_Click() can
    // check the button without calling itself again.
    connect(RecOpt[0], &QRadioButton::clicked, this, [this] { RecOpt_Click(0); });
    connect(RecOpt[1], &QRadioButton::clicked, this, [this] { RecOpt_Click(1); });
    connect(Allocations, &AllocationModel::rowEdited, this, &ReceiptFrame::RecalcAgingRow);
    connect(AgingGrid, &AllocationGrid::totalNeeded, this, &ReceiptFrame::TotalValue2);
    connect(AgingGrid, &AllocationGrid::pendingInvoicesRequested, this, &ReceiptFrame::ShowPendingInvoices);
    connect(AgingGrid, &AllocationGrid::focusEntered, F4Lbl, &QLabel::setVisible);
    // textChanged() also fires when the program sets the text, so loading or reformatting the
    // advance refreshes the totals too.
    connect(AdvTxt, &QLineEdit::textChanged, this, &ReceiptFrame::TotalValue2);
    AdvTxt->installEventFilter(this);
    // The screen opens on a customer receipt; a new voucher keeps whatever mode is chosen.
    RecOpt[0]->setChecked(true);
    // Called outright because checking the button in code emits no click, and the petty part would
    // otherwise stay visible.
    RecOpt_Click(0);
}

// Fits the receipt's controls into the page the voucher frame has already laid out. Grid and TAmt
// are the frame's own widgets, moved here into the petty part, so their code in the frame goes on
// working with them.
void ReceiptFrame::buildLayout()
{
    // The frame must already have its QVBoxLayout: everything below is inserted into it or
    // replaced in it.
    auto *page = qobject_cast<QVBoxLayout *>(layout());

    // The modes, and the drawn-on bank of a cheque.
    auto *Picture1 = new QWidget(this);
    auto *modes = new QHBoxLayout(Picture1);
    modes->setContentsMargins(0, 0, 0, 0);
    RecOpt[0] = new QRadioButton(QStringLiteral("Receipt From Customer"), Picture1);
    RecOpt[1] = new QRadioButton(QStringLiteral("Petty Receipt"), Picture1);
    modes->addWidget(RecOpt[0]);
    modes->addWidget(RecOpt[1]);
    auto *modeRow = new QHBoxLayout;
    modeRow->addWidget(Picture1);
    modeRow->addStretch(1);
    // A kind without cheques gets no such box, so the code that reads or fills ChqBank tests the
    // pointer first.
    if (kind().storesCheque) {
        ChqBank = new QLineEdit(this);
        ChqBank->setMaxLength(100);
        ui::SelectAllOnFocus(ChqBank);
        modeRow->addWidget(new QLabel(QStringLiteral("Drawn On Bank "), this));
        modeRow->addWidget(ChqBank, 1);
    }
    page->insertLayout(2, modeRow);

    // Customer receipt.
    PartyFrame = new QFrame(this);
    PartyFrame->setFrameShape(QFrame::StyledPanel);
    auto *party = new QGridLayout(PartyFrame);
    PartyCode = new QLineEdit(PartyFrame);
    PartyCode->setMaxLength(8);
    QFont bold = PartyCode->font();
    bold.setBold(true);
    PartyCode->setFont(bold);
    ui::SelectAllOnFocus(PartyCode);
    PartyAcc = lockedBox(PartyFrame);
    PartyBalLbl = new QLabel(QStringLiteral("Balance "), PartyFrame);
    PartyBal = lockedBox(PartyFrame, true);
    // Room for the largest balance with its side, measured in the bold it is shown in.
    QFont boldBalance = PartyBal->font();
    boldBalance.setBold(true);
    PartyBal->setFont(boldBalance);
    ui::keepWideEnoughForAmounts(PartyBal);
    party->addWidget(new QLabel(QStringLiteral("Received From "), PartyFrame), 0, 0);
    party->addWidget(PartyCode, 0, 1);
    party->addWidget(PartyAcc, 0, 2, 1, 3);
    party->addWidget(PartyBalLbl, 0, 5);
    party->addWidget(PartyBal, 0, 6);
    party->addWidget(new QLabel(QStringLiteral("Detail of Sale Invoices Against Which Amount has been Received"),
                                PartyFrame),
                     1, 0, 1, 4);
    F4Lbl = new QLabel(QStringLiteral("Press F4 to view pending invoices."), PartyFrame);
    F4Lbl->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    F4Lbl->hide();
    party->addWidget(F4Lbl, 1, 4, 1, 3);
    AgingGrid = new AllocationGrid(PartyFrame);
    Allocations = new AllocationModel(m_receiptKind.receivedColumnCaption, this);
    AgingGrid->setAllocationModel(Allocations);
    party->addWidget(AgingGrid, 2, 0, 1, 7);
    party->setRowStretch(2, 1);
    // The customer's name, not the eight-digit code, takes the width the grid gives the row.
    for (int c : {2, 3, 4})
        party->setColumnStretch(c, 1);

    auto *Frame2 = new QFrame(PartyFrame);
    auto *totals = new QGridLayout(Frame2);
    AdvTxt = new QLineEdit(Frame2);
    AdvTxt->setMaxLength(ui::AmountTextLength);
    AdvTxt->setAlignment(Qt::AlignRight);
    AdvTxt->setFont(bold);
    ui::keepWideEnoughForAmounts(AdvTxt);
    ui::SelectAllOnFocus(AdvTxt);
    ui::FilterNumericKey(AdvTxt);
    AdvTtl = totalBox(Frame2);
    Amt = totalBox(Frame2);
    WHTax = totalBox(Frame2);
    AdvAdj = totalBox(Frame2);
    Disc = totalBox(Frame2);
    Amt2Party = totalBox(Frame2);
    totals->addWidget(new QLabel(QStringLiteral("Prepayment / Advance "), Frame2), 0, 0);
    totals->addWidget(AdvTxt, 0, 1);
    // Column 5 puts the advance above Amt2Party, the fifth box of the totals row below.
    totals->addWidget(AdvTtl, 0, 5);
    totals->addWidget(new QLabel(QStringLiteral("Totals "), Frame2), 1, 0);
    int column = 1;
    for (QLineEdit *box : {Amt, WHTax, AdvAdj, Disc, Amt2Party})
        totals->addWidget(box, 1, column++);
    party->addWidget(Frame2, 3, 0, 1, 7);

    // Petty receipt: the frame's line grid with its total.
    PettyFrame = new QFrame(this);
    PettyFrame->setFrameShape(QFrame::StyledPanel);
    auto *petty = new QVBoxLayout(PettyFrame);
    auto *middle = new QWidget(this);
    auto *frames = new QVBoxLayout(middle);
    frames->setContentsMargins(0, 0, 0, 0);
    frames->addWidget(PartyFrame);
    frames->addWidget(PettyFrame);
    // replaceWidget() hands back the old layout item, which the caller must delete. That frees the
    // item and not the grid, which goes into the petty part on the next line.
    delete page->replaceWidget(Grid, middle);
    petty->addWidget(Grid, 1);
    TFrame = new QFrame(PettyFrame);
    auto *pettyTotal = new QHBoxLayout(TFrame);
    pettyTotal->addStretch(1);
    // The frame's own "Totals" beside TAmt gives way to the one in TFrame.
    for (QLabel *label : findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        // findChildren() returned a list of its own, so deleting a label does not disturb the
        // loop.
        if (label->text() == QLatin1String("Totals"))
            delete label;
    }
    auto *placeholder = new QWidget(this);
    delete page->replaceWidget(TAmt, placeholder);
    placeholder->hide();
    pettyTotal->addWidget(new QLabel(QStringLiteral("Totals"), TFrame));
    pettyTotal->addWidget(TAmt);
    petty->addWidget(TFrame);
}

QList<ui::FocusStop> ReceiptFrame::focusChain() const
{
    const bool bank = kind().storesCheque;
    QList<ui::FocusStop> chain{{"TrDate", TrDate}};
    // The cash screen reaches DocNo straight after the date, the bank screen only near the end of
    // the chain.
    if (!bank)
        chain.append({"DocNo", DocNo});
    chain.append({{"JobList", JobList},
                  {"EmpList", EmpList},
                  {"RecOpt(0)", RecOpt[0]},
                  {"RecOpt(1)", RecOpt[1]},
                  {"BankCode", BankCode},
                  {"BankAcc", BankAcc},
                  {"ChqNo", ChqNo},
                  {"ChqBank", ChqBank},
                  {"ChqDt", ChqDt},
                  {"PartyCode", PartyCode},
                  {"PartyAcc", PartyAcc},
                  {"AgingGrid", AgingGrid},
                  {"Grid", Grid},
                  {"Desc", Desc},
                  {"CancelOption", CancelOption},
                  {"PrevBttn", PrevBttn},
                  {"NextBttn", NextBttn},
                  {"CA", CA},
                  {"AddBttn", AddBttn},
                  {"SaveBttn", SaveBttn},
                  {"CancelBttn", CancelBttn},
                  {"DelBttn", DelBttn},
                  {"EditBttn", EditBttn},
                  {"RetBttn", RetBttn},
                  {"PrintBill(0)", PrintBill[0]},
                  {"PrintBill(1)", PrintBill[1]},
                  {"CBBalance", CBBalance}});
    if (bank)
        chain.append({"DocNo", DocNo});
    chain.append({"AdvTxt", AdvTxt});
    return chain;
}

ReceiptMode ReceiptFrame::mode() const
{
    // Petty must be checked explicitly; any other state of the buttons counts as a customer
    // receipt.
    return RecOpt[1]->isChecked() ? ReceiptMode::Petty : ReceiptMode::Customer;
}

void ReceiptFrame::RecOpt_Click(int index)
{
    const bool customer = index == 0;
    // showStored() and the constructor call this without a click, so the button is brought into
    // line here.
    RecOpt[index]->setChecked(true);
    PartyFrame->setVisible(customer);
    PettyFrame->setVisible(!customer);
    // Switching the part also switches the total in words, so the totals of the part now on show
    // are run again.
    if (customer)
        TotalValue2();
    else
        TotalGridValue();
}

void ReceiptFrame::NewVoucher()
{
    VoucherFrame::NewVoucher();
    if (ChqBank)
        ChqBank->clear();
    PartyCode->clear();
    PartyAcc->clear();
    PartyBal->setText(QStringLiteral("0.00"));
    Allocations->clear();
    // clear() leaves the model with no rows at all, so the blank ones are put back before the user
    // can type.
    AgingGrid->PadGridRows(AllocationGridCapacity);
    AdvTxt->setText(QStringLiteral("0.00"));
    // Setting AdvTxt runs TotalValue2() only if its text changes, so both totals are asked for
    // outright. TotalValue2() comes second and settles the words in customer mode.
    TotalGridValue();
    TotalValue2();
}

void ReceiptFrame::PartyCode_Change()
{
    const std::optional<qint64> code = ui::accountCodeOf(PartyCode->text());
    const AccountList &accounts = session().AccListRst;
    // No code, or one the account list lacks, sets the employee reference to 0. While the account
    // list is empty, a typed code leaves the reference as it is.
    if (!code) {
        payments::selectReference(EmpList, 0);
    } else if (accounts.count() > 0) {
        if (!accounts.contains(*code)) {
            payments::selectReference(EmpList, 0);
        } else {
            // The customer's account manager is the default employee reference.
            payments::selectReference(EmpList, accounts.valueOf(*code, QStringLiteral("EmpID")).toLongLong());
            // Read for the open year and this customer. The model gets its own copy, and typed
            // invoice numbers are matched against that until this runs again.
            PendingRst = sales::pendingInvoices(session().Kevraconn, session().FYID, *code);
            Allocations->setPending(PendingRst);
        }
    }
    ShowPartyBalance();
}

void ReceiptFrame::ShowPartyBalance()
{
    // The name box, not the code, tells whether a customer is known; with no name the balance is
    // not looked up.
    if (PartyAcc->text().isEmpty()) {
        PartyBal->setText(QStringLiteral("0.00"));
        return;
    }
    PartyBal->setText(
        payments::cashBankBalanceText(session().Kevraconn, PartyCode->text().toLongLong(), session().FYID));
}

void ReceiptFrame::TotalGridValue()
{
    // The frame's totals run first so that the customer's words, written after them, are the ones
    // that stay.
    VoucherFrame::TotalGridValue();
    // The words follow the total of the mode on show.
    if (mode() == ReceiptMode::Customer)
        showCustomerWords();
}

// Reads m_totals without refreshing it, so after a change to the rows or the advance TotalValue2()
// has to run first.
void ReceiptFrame::showCustomerWords()
{
    // A negative total, shown in parentheses, has always read as zero.
    const Money credited = m_totals.credited.isNegative() ? Money() : m_totals.credited;
    AmtWords->setText(text::AmountInWordsCaption(session().CurrencyName, credited));
}

// Adds up the allocation rows and the advance into m_totals and shows the result. It runs whenever
// the advance text changes, so it must cope with half-typed input.
void ReceiptFrame::TotalValue2()
{
    // Pasted text that is no amount counts as zero in the totals but stays in the box, and
    // readReceipt() reports it through advanceIsAmount.
    if (ui::pastedNoAmount(AdvTxt->text())) {
        AdvTtl->setText(QStringLiteral("0.00"));
    } else if (!Money::parse(AdvTxt->text())) {
        // An emptied box counts as zero. One the user is typing in is never rewritten under the
        // cursor: it shows "0.00" once the user leaves it; otherwise at once, running this again
        // through the box's change.
        if (!AdvTxt->hasFocus())
            AdvTxt->setText(QStringLiteral("0.00"));
        AdvTtl->setText(QStringLiteral("0.00"));
    } else {
        AdvTtl->setText(AdvTxt->text());
    }
    // An advance that cannot be read is taken as zero here, so the rows are still totalled while
    // the user is typing.
    m_totals = receiptTotals(Allocations->rows(), Money::parseOrZero(AdvTxt->text()));
    Amt->setText(formatTotal(m_totals.received));
    WHTax->setText(formatTotal(m_totals.whTax));
    AdvAdj->setText(formatTotal(m_totals.advAdj));
    Disc->setText(formatTotal(m_totals.discount));
    Amt2Party->setText(formatTotal(m_totals.credited));
    if (mode() == ReceiptMode::Customer)
        showCustomerWords();
}

void ReceiptFrame::RecalcAgingRow()
{
    // The model has derived the row's amount received with the accepted value.
    TotalValue2();
}

void ReceiptFrame::AdvTxt_LostFocus()
{
    // Leaving the box puts the amount into its standard form, an emptied box becoming a zero.
    // Pasted text that is no amount stays as it is, so the user can still see what was refused.
    if (!ui::pastedNoAmount(AdvTxt->text()))
        AdvTxt->setText(formatTotal(Money::parseOrZero(AdvTxt->text())));
}

bool ReceiptFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == AdvTxt && event->type() == QEvent::FocusOut)
        AdvTxt_LostFocus();
    // The focus event is passed on after the reformatting, so the frame's own handling of it still
    // takes place.
    return VoucherFrame::eventFilter(watched, event);
}

void ReceiptFrame::ShowPendingInvoices()
{
    // The screen passes itself to the pop-up; pendingPartyCode(), pendingPartyName() and
    // allocateInvoice() below are its side of that exchange.
    sales::ShowPendingInvoices(session(), *this, kind().tranType, this);
}

QString ReceiptFrame::pendingPartyCode() const
{
    return PartyCode->text();
}

QString ReceiptFrame::pendingPartyName() const
{
    return PartyAcc->text();
}

void ReceiptFrame::allocateInvoice(const sales::InvoiceAllocation &allocation)
{
    const QModelIndex current = AgingGrid->currentIndex();
    // With no current cell the invoice goes into the first row, replacing what is there except its
    // rate and serial.
    Allocations->writeInvoice(current.isValid() ? current.row() : 0, allocation);
}

// Adds the receipt's own fields to a voucher input the caller has already read. Values are taken
// as they stand on the screen, without any check; validateReceipt() judges them.
ReceiptInput ReceiptFrame::readReceipt(const payments::VoucherInput &base) const
{
    ReceiptInput r;
    r.voucher = base;
    r.mode = mode();
    r.chequeBank = ChqBank ? ChqBank->text() : QString();
    r.partyCodeText = PartyCode->text();
    r.partyName = PartyAcc->text();
    r.allocations = Allocations->rows();
    r.advance = Money::parseOrZero(AdvTxt->text());
    r.advanceIsAmount = !ui::pastedNoAmount(AdvTxt->text());
    return r;
}

ReceiptInput ReceiptFrame::readReceipt() const
{
    return readReceipt(readInput());
}

bool ReceiptFrame::commitGridEdit()
{
    // The allocation cell is asked only once the voucher lines have committed, and a refusal by
    // either makes the result false.
    return payments::VoucherFrame::commitGridEdit() && AgingGrid->commitOpenEditor();
}

std::optional<payments::SaveRefusal> ReceiptFrame::checkVoucher(const payments::VoucherInput &in)
{
    // A failed look-up leaves here as db::DbError; the frame reports it and writes nothing.
    const std::optional<ReceiptRefusal> refusal = validateReceipt(session().posting(), m_receiptKind, readReceipt(in));
    if (!refusal)
        return std::nullopt;
    // A negative row means that the refusal concerns no particular invoice, so the grid is left
    // alone.
    if (refusal->allocationRow >= 0) {
        // The grid shows the row of the invoice before the message names it.
        AgingGrid->setCurrentIndex(Allocations->index(refusal->allocationRow, ColInvoiceNo));
        AgingGrid->setFocus();
    }
    // The check value is the same for every receipt refusal; the text and focusSerial carry what
    // differs.
    return payments::SaveRefusal{payments::VoucherCheck::SerialNumeric, refusal->text, refusal->focusSerial};
}

qint64 ReceiptFrame::writeVoucher(const payments::VoucherInput &in)
{
    // The screen is read again here, so what is posted is its state at this moment together with
    // the voucher input handed in.
    return m_receipts.post(readReceipt(in));
}

std::optional<QString> ReceiptFrame::deleteRefusal(qint64 tranNo)
{
    return advanceRefusalOnDelete(session().posting(), tranNo);
}

void ReceiptFrame::removeStored(qint64 tranNo, qint64 openedVersion)
{
    m_receipts.remove(tranNo, openedVersion);
}

void ReceiptFrame::showStored(const payments::StoredVoucher &v)
{
    const std::optional<StoredReceipt> r = m_receipts.load(v.tranNo);
    // A receipt with neither nature leaves the mode and the customer as they are, while its
    // advance and allocations are still loaded below.
    if (r && (r->nature == kCustomerReceipt || r->nature == kPettyReceipt)) {
        const bool customer = r->nature == kCustomerReceipt;
        RecOpt_Click(customer ? 0 : 1);
        // A petty receipt has no customer, so an empty code clears the one shown before.
        const QString code = customer ? QString::number(r->partyCode) : QString();
        // Setting a box to the text it already holds emits no change, so for the same customer the
        // handler is called directly; otherwise the new text sets it off.
        if (PartyCode->text() == code)
            PartyCode_Change(); // the pending invoices as they stand now
        else
            PartyCode->setText(code);
    }
    // The stored employee, set by the frame after the customer, wins over its account manager.
    VoucherFrame::showStored(v);
    if (r) {
        if (ChqBank)
            ChqBank->setText(r->chequeBank);
        AdvTxt->setText(formatTotal(r->advance));
        Allocations->load(r->allocations);
    } else {
        Allocations->clear();
    }
    // load() and clear() both drop the blank rows, so the grid is filled up again in either case.
    AgingGrid->PadGridRows(AllocationGridCapacity);
    ShowPartyBalance();
    // Loading rows emits no rowEdited(), and the advance may have kept its text, so the totals are
    // run here.
    TotalValue2();
}

} // namespace kevra::receipts
