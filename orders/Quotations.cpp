/*
 * Runs the quotation entry screen on top of SaleDocumentFrame, adding the quotation's own boxes
 * and two conversions. A save goes through the frame's SaveVoucher to saveDocument, which reads
 * the screen, checks, stores and sets m_saved. A conversion button sets PrintMode, saves the same
 * way and, only if m_saved came back true, starts a timer. The timer's handler converts the stored
 * quotation LastSavedTranNo, not the boxes on screen, then clears the screen and opens the new
 * document. m_agreedInvoice carries the user's consent from the click to that handler.
 */
#include "orders/Quotations.h"

#include "common/db/DbError.h"
#include "common/session/Codes.h"
#include "common/session/Session.h"
#include "common/ui/AccountPicker.h"
#include "common/ui/InputFilters.h"
#include "common/ui/MsgBox.h"
#include "common/ui/VoucherLineModel.h"
#include "orders/FindQuotations.h"
#include "orders/OrderFrameCells.h"
#include "orders/QuoteConversion.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kevra::orders {

// Built once, on the first call, and alive until the program ends, so the reference handed to the
// frame stays valid.
const sales::SaleDocumentKind &QuotationKind()
{
    static const sales::SaleDocumentKind kind = [] {
        sales::SaleDocumentKind k;
        k.tranType = TranTypeQuotation;
        k.screenCaption = QStringLiteral("Quotations");
        k.heading = QStringLiteral("QUOTATIONS");
        k.newRight = RightQuotationsNew;
        k.browseRight = RightQuotationsBrowse;
        k.gridCapacity = sales::SaleInvoiceGridCapacity;
        k.defaultIncomeCode = 0;
        k.d1Label = QStringLiteral("Subject Line");
        k.receivedLabel = QString();
        // The valid-till box takes free text, such as "30 days", instead of a date; the
        // constructor therefore gives it a length limit.
        k.d1DateIsText = true;
        k.hasD2 = false;
        k.hasPrintSettings = true;
        k.keepsCreditLimit = false;
        k.customersOnly = true;
        return k;
    }();
    return kind;
}

Quotations::Quotations(Session &session, QWidget *parent)
    : SaleDocumentFrame(session, QuotationKind(), parent),
      ConvertTimerInvoiceSimple(1000, [this] { ConvertTimerInvoiceSimple_Timer(); }, this),
      ConvertTimerOrder(1000, [this] { ConvertTimerOrder_Timer(); }, this)
{
    D1->setMaxLength(250);
    D1Dt->setMaxLength(250);
    setD1DateCaption(m_head, QStringLiteral("Valid Till"));
    // The income account and the job are not part of a quotation.
    for (int column = 0; column < 4; ++column) {
        // Rows 4 and 5 of the frame's header grid hold these boxes. If the frame moves them, these
        // numbers must follow, or other fields disappear.
        hideCell(m_head, 4, column);
        hideCell(m_head, 5, column);
    }
    // Nor are discount, net total, received and balance.
    hideTotalsBelowGross(qobject_cast<QGridLayout *>(Discount->parentWidget()->layout()));
    PrintBill[1]->hide();

    PartyContact = new QLineEdit(PartyFrame);
    PartyContact->setMaxLength(100);
    ui::SelectAllOnFocus(PartyContact);
    if (auto *party = qobject_cast<QGridLayout *>(PartyFrame->layout())) {
        party->addWidget(new QLabel(QStringLiteral("Contact Person"), PartyFrame), 4, 0);
        party->addWidget(PartyContact, 4, 1, 1, 3);
    }

    Conditions = new QPlainTextEdit(this);
    Conditions->setTabChangesFocus(true);
    Conditions->setMaximumHeight(90);
    // In button text "&&" shows one ampersand, as a single one would mark a shortcut key. The
    // label below has no buddy widget, so there a single "&" is shown as it is.
    TermsDef = new QPushButton(QStringLiteral("Set as Default Terms && Conditions"), this);
    ConvertBttn = new QPushButton(QStringLiteral("Convert Order"), this);
    ConvertBttn4 = new QPushButton(QStringLiteral("Convert Invoice"), this);
    auto *conditionsRow = new QHBoxLayout;
    conditionsRow->addWidget(new QLabel(QStringLiteral("Terms & Conditions"), this));
    conditionsRow->addWidget(Conditions, 1);
    conditionsRow->addWidget(TermsDef);
    auto *convertRow = new QHBoxLayout;
    convertRow->addStretch(1);
    convertRow->addWidget(ConvertBttn);
    convertRow->addWidget(ConvertBttn4);
    if (auto *page = qobject_cast<QVBoxLayout *>(layout())) {
        // Position 3 counts the items the frame has already put on the page, so it depends on the
        // frame's own order.
        page->insertLayout(3, conditionsRow);
        page->addLayout(convertRow);
    }

    // The picker reports changes for other code boxes too; only the customer's code may replace
    // the contact person.
    connect(Picker, &ui::AccountPicker::codeChanged, this, [this](QLineEdit *box) {
        if (box == PartyCodeTxt)
            fillContact();
    });
    connect(ConvertBttn, &QPushButton::clicked, this, &Quotations::ConvertBttn_Click);
    connect(ConvertBttn4, &QPushButton::clicked, this, &Quotations::ConvertBttn4_Click);
    connect(TermsDef, &QPushButton::clicked, this, &Quotations::TermsDef_Click);
    // Comes last because clearExtra, showExtra and focusChain use the widgets created above. The
    // frame's constructor could not do this, as virtual calls made there do not reach this class's
    // overrides.
    Form_Load();
}

QList<ui::FocusStop> Quotations::focusChain() const
{
    QList<ui::FocusStop> chain = SaleDocumentFrame::focusChain();
    // Places the stops directly behind the named one, in the order given: with "Grid" at index 5,
    // Conditions lands at 6 and TermsDef at 7. A name that is not in the chain adds nothing.
    const auto insertAfter = [&chain](const char *name, const QList<ui::FocusStop> &stops) {
        for (int i = 0; i < chain.size(); ++i) {
            if (chain[i].name == QLatin1String(name)) {
                for (int j = 0; j < stops.size(); ++j)
                    chain.insert(i + 1 + j, stops[j]);
                return;
            }
        }
    };
    insertAfter("PartyTel", {{"PartyContact", PartyContact}});
    insertAfter("Grid", {{"Conditions", Conditions}, {"TermsDef", TermsDef}});
    chain.append({{"ConvertBttn", ConvertBttn}, {"ConvertBttn4", ConvertBttn4}});
    return chain;
}

// Returns a reference to one shared function object, so the same call serves to install the dialog
// and to run it. Until one is installed it is empty, and SetBttn_Click does nothing.
std::function<void(Session &, QWidget *)> &Quotations::printSettingsDialog()
{
    static std::function<void(Session &, QWidget *)> dialog;
    return dialog;
}

void Quotations::SetBttn_Click()
{
    if (printSettingsDialog())
        printSettingsDialog()(session(), this);
}

// Text that is no account code empties the contact, and so does a code missing from the list. With
// a valid code but an empty account list the box keeps what it shows.
void Quotations::fillContact()
{
    const AccountList &accounts = session().AccListRst;
    const std::optional<qint64> code = ui::accountCodeOf(PartyCodeTxt->text());
    if (!code)
        PartyContact->clear();
    else if (accounts.count() > 0)
        PartyContact->setText(accounts.contains(*code) ? accounts.valueOf(*code, QStringLiteral("Contact")).toString()
                                                       : QString());
}

void Quotations::setConvertButtonsEnabled(bool enabled)
{
    ConvertBttn->setEnabled(enabled);
    ConvertBttn4->setEnabled(enabled);
}

// Sets the quotation's own fields for a new document and enables the conversion buttons again,
// which saveDocument turned off.
void Quotations::clearExtra()
{
    D1->setText(QStringLiteral("QUOTATION"));
    PartyContact->clear();
    QString terms;
    try {
        terms = defaultQuotationTerms(session().posting());
    } catch (const db::DbError &) {
        // Without the stored default a quotation starts with empty terms.
    }
    Conditions->setPlainText(terms);
    setConvertButtonsEnabled(true);
}

// Text6 and Text8 are the columns where quotationHeaderValues puts the contact and the conditions;
// the two must change together.
void Quotations::showExtra(const db::Recordset &header)
{
    PartyContact->setText(header.text(QStringLiteral("Text6")));
    Conditions->setPlainText(header.text(QStringLiteral("Text8")));
    setConvertButtonsEnabled(true);
}

QuotationInput Quotations::readQuotation() const
{
    QuotationInput in;
    // Assigns only the shared base part of the input; the two fields a quotation adds are filled
    // below.
    static_cast<sales::SaleDocumentInput &>(in) = readDocument();
    in.contact = PartyContact->text();
    in.conditions = Conditions->toPlainText();
    return in;
}

// Returns the stored TranNo, or 0 when a check refused or the write failed. The conversion checks
// run before the write, so a refusal leaves the quotation unsaved as well.
qint64 Quotations::saveDocument()
{
    m_saved = false;
    const QuotationInput in = readQuotation();
    if (refused(validateQuotation(session().posting(), in)))
        return 0;
    // Convert Invoice: an invoice the invoice screen would refuse stops the quotation's save too.
    const PostingContext ctx = session().posting();
    if (PrintMode == 2 && refused(invoiceConversionRefusal(ctx, invoiceFromQuotation(ctx, in))))
        return 0;
    // Convert Order: likewise an order that could not be stored in the year.
    if (PrintMode == 5 && refused(orderConversionRefusal(ctx)))
        return 0;
    const qint64 tranNo =
        postReporting(QStringLiteral("The quotation could not be saved. "), [&] { return saveQuotation(session().posting(), in); });
    if (tranNo == 0)
        return 0;
    m_saved = true;
    // Keeps a second click from starting another conversion while the first one waits for its
    // timer.
    setConvertButtonsEnabled(false);
    return tranNo;
}

QuotationPrintValues Quotations::printValues() const
{
    QuotationPrintValues v;
    fillPrintHeader(v);
    v.partyContact = PartyContact->text();
    v.validTill = D1Dt->text();
    v.subject = D1->text();
    v.total = quotationTotal(Lines->linesToSave()); // what the save just stored
    v.amountInWords = AmtWords->text();
    v.conditions = Conditions->toPlainText();
    v.cancelled = CancelOption->isChecked();
    return v;
}

void Quotations::printDocument()
{
    printSavedLines([this](const db::Recordset &lines) { ShowQuotation(session(), printValues(), lines, this); });
}

void Quotations::openFindDialog()
{
    FindQuotations dialog(session(), this);
    dialog.exec();
}

bool Quotations::saveForConversion(int rightId, int printMode)
{
    if (!session().CheckUserRight(rightId))
        return false;
    if (CancelOption->isChecked()) {
        refuse(QStringLiteral("This quotation is cancelled. A cancelled quotation cannot be converted."));
        return false;
    }
    if (printMode == 2) {
        // A quotation not yet stored has no TranNo, so 0 is passed. Declining here ends the
        // conversion before anything is saved.
        const InvoiceConsent consent = anotherInvoiceWanted(
            session().posting(), NewRecord ? 0 : TranNo->text().toLongLong(), InvoiceMark::Quotation, kQuotationName,
            this);
        if (!consent.wanted)
            return false;
        m_agreedInvoice = consent.agreed;
    }
    // Must be set before SaveVoucher, because saveDocument picks its extra conversion check by
    // this value: 2 for an invoice, 5 for an order.
    PrintMode = printMode;
    // Cleared here as well as in saveDocument, so that a save stopped before it gets there cannot
    // leave true from an earlier one and start a conversion.
    m_saved = false;
    SaveVoucher();
    // The frame's own step after PrintMode 2 is an accounting voucher; a quotation has none.
    PrintTimer.setEnabled(false);
    return m_saved;
}

void Quotations::ConvertBttn4_Click()
{
    if (saveForConversion(RightInvoicesNew, 2))
        ConvertTimerInvoiceSimple.setEnabled(true);
}

void Quotations::ConvertBttn_Click()
{
    if (saveForConversion(RightSaleOrdersNew, 5))
        ConvertTimerOrder.setEnabled(true);
}

void Quotations::ConvertTimerInvoiceSimple_Timer()
{
    ConvertedInvoice invoice;
    try {
        invoice = convertAsking(
            [&](std::optional<qint64> agreed) {
                return convertQuotationToInvoice(session().posting(), LastSavedTranNo, agreed);
            },
            m_agreedInvoice, kQuotationName, this);
    } catch (const db::DbError &e) {
        ui::MsgInfo(QStringLiteral("The invoice could not be made. ") + e.message(), sales::kSaleCannotSave, this);
    }
    if (invoice.refusal)
        ui::MsgInfo(invoice.refusal->text, sales::kSaleCannotSave, this);
    // Runs whether or not the invoice was made: the quotation itself is already stored, so the
    // screen can move on to a new one.
    NewVoucher();
    if (invoice.tranNo != 0)
        session().OpenVoucherByTranType(TranTypeSaleInvoice, invoice.tranNo);
}

void Quotations::ConvertTimerOrder_Timer()
{
    // If the conversion throws, doc keeps its defaults, tranNo 0 and no refusal, so after the
    // error message no order is opened.
    ConvertedDocument doc;
    try {
        doc = convertQuotationToOrder(session().posting(), LastSavedTranNo);
    } catch (const db::DbError &e) {
        ui::MsgInfo(QStringLiteral("The sale order could not be made. ") + e.message(), sales::kSaleCannotSave, this);
    }
    if (doc.refusal)
        ui::MsgInfo(doc.refusal->text, sales::kSaleCannotSave, this);
    NewVoucher();
    if (doc.tranNo != 0)
        session().OpenVoucherByTranType(TranTypeSaleOrder, doc.tranNo);
}

// Stores the text at once, without saving the quotation on screen. Later new quotations get it
// through clearExtra; an empty box makes the default empty.
void Quotations::TermsDef_Click()
{
    try {
        setDefaultQuotationTerms(session().posting(), Conditions->toPlainText());
    } catch (const db::DbError &e) {
        ui::MsgInfo(QStringLiteral("The default terms could not be stored. ") + e.message(), sales::kSaleCannotSave,
                    this);
    }
}

void Quotations::closeEvent(QCloseEvent *event)
{
    // A conversion not yet made is dropped with the window; the quotation stays saved.
    ConvertTimerInvoiceSimple.setEnabled(false);
    ConvertTimerOrder.setEnabled(false);
    // A quotation changes none of the start screen's figures: no summary refresh.
    session().LedgerRef = 0;
    // Calls QWidget directly and so passes over any close handling of SaleDocumentFrame; steps
    // added there will not run for this screen.
    QWidget::closeEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

} // namespace kevra::orders
