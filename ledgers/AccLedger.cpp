/*
 * Lays out and fills the printed ledger of one account from values the caller has already
 * prepared. Construction has two passes: define places named controls in the five sections, then
 * Initialize looks them up by those names and writes the texts and rows. The opening line and the
 * closing balance arrive as finished text, while the debit and credit totals are summed by the
 * report from the rows. Both kinds of figure therefore have to come from the same load.
 */
#include "ledgers/AccLedger.h"

#include "common/db/Money.h"
#include "common/session/Session.h"
#include "common/text/Format.h"
#include "common/ui/Platform.h"
#include "ledgers/AccLedgerParts.h"

namespace kevra::ledgers {

namespace {
// A negative amount prints in brackets without a minus sign: -1234.5 becomes (1,234.50).
const QString kSigned = QStringLiteral("#,##0.00;(#,##0.00)");
// The amount columns, each wide enough for a total of 15 integer digits in the totals' bold
// type; the description gives way and grows instead. The side ends inside the totals box, and
// stands a little apart from the balance so that a balance filling its column and "Credit"
// still read as two words.
constexpr int kAmountWidth = 2080, kSideLeft = 9792, kSideGap = 80,
              kBalanceLeft = kSideLeft - kSideGap - kAmountWidth, kCreditLeft = kBalanceLeft - kAmountWidth,
              kDebitLeft = kCreditLeft - kAmountWidth;
// The date takes what "dd-MM-yy" needs, leaving the reference room for a type's prefix and an
// eight-digit serial on one line ("CRV 99999998"); a longer one wraps.
constexpr int kRefLeft = 800, kRefWidth = 1240, kDescLeft = 2100;

// A screen's amount text grouped by thousands; empty stays empty.
QString grouped(const QString &shown)
{
    // Text that does not parse gives an empty string rather than 0.00; "1234.5" comes out as
    // 1,234.50.
    const std::optional<Money> m = Money::parse(shown);
    return m ? text::Format(*m, QStringLiteral("#,##0.00")) : QString();
}
} // namespace

AccLedger::AccLedger(Session &session, AccLedgerInput input) : m_report(QStringLiteral("Accounts Ledgers"))
{
    define();
    Initialize(session, std::move(input));
}

// The names given here are the keys Initialize uses, so a rename has to be made in both. The
// constants put the debit at 3472, the credit at 5552, the balance at 7632 and the side at 9792,
// which leaves the description 3472 - 2100 = 1372 twips.
void AccLedger::define()
{
    report::Report &r = m_report;
    SetLedgerPage(r, 1000, 500, 300, 200);
    r.reportHeader.name = QStringLiteral("Section4");
    r.pageHeader.name = QStringLiteral("Section2");
    r.detail.name = QStringLiteral("Section1");
    r.pageFooter.name = QStringLiteral("Section3");
    r.reportFooter.name = QStringLiteral("Section5");

    report::Section &head = r.reportHeader;
    head.height = 1150;
    head.companyName(0, 0, 10368, 435).size(14.25).bold();
    head.label("LedgerCode", 0, 432, 1440, 288).size(12).bold().italic();
    head.label("LedgerAcc", 1440, 432, 8925, 288).size(12).bold().italic().grows();
    head.label("LedgerDate", 0, 720, 10368, 288).size(12).bold().italic().grows();

    report::Section &ph = r.pageHeader;
    ph.height = 530;
    ph.box("Shape3", 0, 0, 10365, 285).filled(kLedgerLightGrey);
    ph.label("Label7", 0, 0, kRefLeft, 285, QStringLiteral("Date")).center().bold();
    ph.label("Label1", kRefLeft, 0, kRefWidth, 285, QStringLiteral("Tran. No.")).center().bold().italic();
    ph.label("Label2", kDescLeft + 144, 0, kDebitLeft - kDescLeft - 144, 285, QStringLiteral("Description")).bold().italic();
    // These three headings have no text yet; Initialize adds it together with the currency symbol.
    ph.label("Lbl1", kDebitLeft, 0, kAmountWidth, 285).right().bold().italic();
    ph.label("Lbl2", kCreditLeft, 0, kAmountWidth, 285).right().bold().italic();
    ph.label("Lbl3", kBalanceLeft, 0, kAmountWidth, 285).right().bold().italic();
    // The opening line fills 288 to 528 of the 530 twips, below the grey strip. It stands in the
    // page header and is not a row, so its amount stays out of the sums in the report footer.
    ph.label("Bal1", kDescLeft, 288, 3165, 240).size(8.25).italic().grows();
    ph.label("Bal2", kBalanceLeft, 288, kAmountWidth, 240).size(8.25).right().bold().grows().total().format(QStringLiteral("#,##0.00"));
    ph.label("Bal3", kSideLeft, 288, 570, 240).size(8.25).center().bold().grows();

    report::Section &d = r.detail;
    d.height = 243;
    d.field("Text7", "trandate", 0, 0, kRefLeft, 240).size(8.25).center().format(QStringLiteral("dd-MM-yy"));
    d.field("Text2", "tranrefshort", kRefLeft, 0, kRefWidth, 240).size(8.25).center().grows();
    d.field("Text1", "desc", kDescLeft, 0, kDebitLeft - kDescLeft, 240).size(8.25).grows();
    d.field("Text3", "debit", kDebitLeft, 0, kAmountWidth, 240).size(8.25).right().money().format(kSigned);
    d.field("Text5", "credit", kCreditLeft, 0, kAmountWidth, 240).size(8.25).right().money().format(kSigned);
    d.field("Text4", "balance", kBalanceLeft, 0, kAmountWidth, 240).size(8.25).right().total().format(kSigned);
    d.field("Text6", "status", kSideLeft, 0, 576, 240).size(8.25).center();

    r.pageFooter.height = 387;
    AddLedgerFooter(r.pageFooter, {QStringLiteral("Line1"), QStringLiteral("Label4"), QStringLiteral("Label3")});

    report::Section &foot = r.reportFooter;
    foot.height = 435;
    foot.box("Shape2", 0, 144, 10365, 288).filled(kLedgerLightGrey);
    // The caption ends 100 twips before the debit column, at 3372, so that it does not touch the
    // first sum.
    foot.label("TtlLbl", kDescLeft, 144, kDebitLeft - kDescLeft - 100, 285).right().bold().italic();
    foot.sum("Function1", "debit", kDebitLeft, 144, kAmountWidth, 285).right().bold().total().format(kSigned);
    foot.sum("Function2", "credit", kCreditLeft, 144, kAmountWidth, 285).right().bold().total().format(kSigned);
    // Running balances cannot be added up over the rows, so this is a plain label that takes the
    // screen's closing figure, unlike the two sums before it.
    foot.label("Total1", kBalanceLeft, 144, kAmountWidth, 285).right().bold().total().format(QStringLiteral("#,##0.00"));
    foot.label("Total2", kSideLeft, 144, 10365 - kSideLeft, 285).center().bold();
}

void AccLedger::Initialize(Session &session, AccLedgerInput input)
{
    report::Report &r = m_report;
    r.control(QStringLiteral("CoName")).text = session.BizName;
    r.control(QStringLiteral("LedgerCode")).text = input.code;
    r.control(QStringLiteral("LedgerAcc")).text = input.name;
    // Without a period the caption uses today's date and ignores from and to.
    r.control(QStringLiteral("LedgerDate")).text = LedgerPeriodCaption(input.period, input.from, input.to, ui::Today());
    r.control(QStringLiteral("TtlLbl")).text = QStringLiteral("Totals  ") + session.CurrencySymbol;
    r.control(QStringLiteral("Lbl1")).text = QStringLiteral("Debit ") + session.CurrencySymbol;
    r.control(QStringLiteral("Lbl2")).text = QStringLiteral("Credit ") + session.CurrencySymbol;
    r.control(QStringLiteral("Lbl3")).text = QStringLiteral("Balance ") + session.CurrencySymbol;
    r.control(QStringLiteral("Bal1")).text = input.obText;
    r.control(QStringLiteral("Bal2")).text = grouped(input.obAmount);
    r.control(QStringLiteral("Bal3")).text = input.obSide;
    r.control(QStringLiteral("Total1")).text = grouped(input.balance);
    r.control(QStringLiteral("Total2")).text = input.status;
    r.control(QStringLiteral("PrintByLbl")).text = QStringLiteral("Printed By: ") + session.UName;
    // The detail fields and both footer sums find their values in these rows by column name, so
    // the field names in define have to match the recordset.
    r.setData(report::ReportData(input.rows.clone()));
}

} // namespace kevra::ledgers
