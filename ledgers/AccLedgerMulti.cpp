/*
 * Builds one report holding the ledgers of several accounts, one group for each. The accounts are
 * the master rows and the postings the detail rows, joined on AccCode. Opening and closing
 * balances are read ready-made from fields, while the debit and credit totals are summed by the
 * report within each group. As in the single ledger, define must create the named controls before
 * Initialize can fill them.
 */
#include "ledgers/AccLedgerMulti.h"

#include "common/session/Session.h"
#include "common/ui/Platform.h"
#include "ledgers/AccLedgerParts.h"

namespace kevra::ledgers {

namespace {
const QString kSigned = QStringLiteral("#,##0.00;(#,##0.00)");
// Used in the group footer, without thousands separators: 1234567.5 prints there as 1234567.50,
// but as 1,234,567.50 in the detail rows.
const QString kPlain = QStringLiteral("0.00;(0.00)");
// The amount columns, each wide enough for a total of 15 integer digits; the description gives
// way and grows instead. The side stands a little apart from the balance, so that a balance
// filling its column and "Credit" still read as two words.
constexpr int kAmountWidth = 1900, kSideLeft = 9792, kSideGap = 80,
              kBalanceLeft = kSideLeft - kSideGap - kAmountWidth, kCreditLeft = kBalanceLeft - kAmountWidth,
              kDebitLeft = kCreditLeft - kAmountWidth;
// The date takes what "dd-MM-yy" needs, leaving the reference room for a type's prefix and an
// eight-digit serial on one line ("CRV 99999998"); a longer one wraps.
constexpr int kRefLeft = 1000, kRefWidth = 1240, kDescLeft = 2304;
} // namespace

AccLedgerMulti::AccLedgerMulti(Session &session, AccLedgerMultiInput input) : m_report(QStringLiteral("Account Ledgers"))
{
    define();
    Initialize(session, std::move(input));
}

// With amounts 1900 wide the debit starts at 4012, the credit at 5912 and the balance at 7812,
// leaving the description 4012 - 2304 = 1708 twips. A wider amount column takes its room from the
// description three times over.
void AccLedgerMulti::define()
{
    report::Report &r = m_report;
    SetLedgerPage(r, 1000, 500, 300, 200);
    r.pageHeader.name = QStringLiteral("Section6");
    r.detail.name = QStringLiteral("Section1");
    r.pageFooter.name = QStringLiteral("Section7");

    r.pageHeader.height = 400;
    r.pageHeader.companyName(0, 0, 10365, 288).size(8.25).right();

    report::Group &g = r.group(0);
    report::Section &gh = g.header;
    gh.name = QStringLiteral("Section2");
    // The parts fit this height exactly: the grey box ends at 650, the headings run from 720 to
    // 1005 and the brought-forward line from 1008 to 1248. Moving one of them down means raising
    // the height too.
    gh.height = 1248;
    gh.box("Shape3", 0, 0, 10365, 650).filled(kLedgerLightGrey);
    gh.field("Text9", "AccCode", 144, 50, 1440, 360);
    // The name grows, pushing the period caption below it down.
    gh.field("Text8", "AccountName", 1584, 50, 8790, 300).grows();
    gh.label("DateLbl", 144, 350, 10224, 300).size(8.25).grows();
    gh.label("Label7", 0, 720, kRefLeft, 285, QStringLiteral("Date")).center();
    gh.label("Label1", kRefLeft, 720, kRefWidth, 285, QStringLiteral("Tran. No.")).center();
    gh.label("Label2", 2448, 720, kDebitLeft - 2448, 285, QStringLiteral("Description"));
    gh.label("Lbl1", kDebitLeft, 720, kAmountWidth, 285).right();
    gh.label("Lbl2", kCreditLeft, 720, kAmountWidth, 285).right();
    // This heading spans both the balance and the side, 10365 - 7812 = 2553 twips up to the right
    // edge.
    gh.label("Lbl3", kBalanceLeft, 720, 10365 - kBalanceLeft, 285).right();
    // The brought-forward line has no debit or credit: its caption runs on under their heads.
    gh.label("BBF1", kDescLeft, 1008, kBalanceLeft - 200 - kDescLeft, 240, QStringLiteral("Balance Brought Forward ...")).size(8.25);
    gh.field("BBF2", "OpBalance", kBalanceLeft, 1008, kAmountWidth, 240).size(8.25).right().total().format(kSigned);
    gh.field("BBF3", "OpStatus", kSideLeft, 1008, 570, 240).size(8.25).center();

    report::Section &d = r.detail;
    d.height = 240;
    d.field("Text7", "TranDate", 0, 0, kRefLeft, 240).size(8.25).center().format(QStringLiteral("dd-MM-yy"));
    d.field("Text2", "TranRefShort", kRefLeft, 0, kRefWidth, 240).size(8.25).center().grows();
    d.field("Text1", "Desc", kDescLeft, 0, kDebitLeft - kDescLeft, 240).size(8.25).grows();
    d.field("Text3", "Debit", kDebitLeft, 0, kAmountWidth, 240).size(8.25).right().money().format(kSigned);
    d.field("Text5", "Credit", kCreditLeft, 0, kAmountWidth, 240).size(8.25).right().money().format(kSigned);
    d.field("Text4", "Balance", kBalanceLeft, 0, kAmountWidth, 240).size(8.25).right().total().format(kSigned);
    d.field("Text6", "Status", kSideLeft, 0, 570, 240).size(8.25).center();

    report::Section &gf = g.footer;
    gf.name = QStringLiteral("Section3");
    gf.height = 700;
    // The caption runs from 2572 to 3877, which keeps it 135 twips clear of the debit sum.
    gf.label("TtlLbl", kDebitLeft - 1440, 144, 1305, 288).right();
    // Being in the group footer, the two sums cover one account's postings and start again for the
    // next.
    gf.sum("Function1", "Debit", kDebitLeft, 144, kAmountWidth, 288).right().total().format(kPlain);
    gf.sum("Function2", "Credit", kCreditLeft, 144, kAmountWidth, 288).right().total().format(kPlain);
    // The closing balance and its side are read from their own fields, not worked out from the two
    // sums beside them.
    gf.field("Text11", "ClBalance", kBalanceLeft, 144, kAmountWidth, 288).right().total().format(kPlain);
    gf.field("Text12", "ClStatus", kSideLeft, 144, 570, 288).center();

    r.pageFooter.height = 390;
    // The members are given by position, so the width and both lefts have to be written out to
    // reach the last one, which turns the italics off.
    AddLedgerFooter(r.pageFooter, {QStringLiteral("Line6"), QStringLiteral("Label4"), QStringLiteral("Label3"), 10365,
                                   4176, 6480, false});
}

void AccLedgerMulti::Initialize(Session &session, AccLedgerMultiInput input)
{
    report::Report &r = m_report;
    r.control(QStringLiteral("CoName")).text = session.BizName;
    r.control(QStringLiteral("TtlLbl")).text = QStringLiteral("Totals  ") + session.CurrencySymbol;
    r.control(QStringLiteral("Lbl1")).text = QStringLiteral("Debit ") + session.CurrencySymbol;
    r.control(QStringLiteral("Lbl2")).text = QStringLiteral("Credit ") + session.CurrencySymbol;
    r.control(QStringLiteral("Lbl3")).text = QStringLiteral("Balance ") + session.CurrencySymbol;
    r.control(QStringLiteral("DateLbl")).text = LedgerPeriodCaption(input.period, input.from, input.to, ui::Today());
    // define runs before the input is looked at and always creates the brought-forward line, so it
    // is hidden here when no period was chosen.
    for (const char *name : {"BBF1", "BBF2", "BBF3"})
        r.control(QString::fromLatin1(name)).visible = input.period;
    // When newPage is false, the next account's ledger may start on the same page.
    r.group(0).footer.pageBreakAfter = input.newPage;
    r.control(QStringLiteral("PrintByLbl")).text = QStringLiteral("Printed By: ") + session.UName;
    // Accounts come first as the master, and each posting prints under the account whose AccCode
    // it carries. Both recordsets are moved out, so input.data must not be read after this.
    r.setData(report::ReportData(std::move(input.data.accounts))
                  .relate(std::move(input.data.postings), QStringLiteral("AccCode"), QStringLiteral("AccCode")));
}

} // namespace kevra::ledgers
