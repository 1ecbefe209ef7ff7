/*
 * Builds the job ledger print-out from values the screen already holds. The constructor first has
 * define() create the sections and named controls, then Initialize() fills the texts, page
 * settings and rows. The debit and credit totals are summed by the report, while the result total
 * is text taken over from the screen. The report lives inside the object, so report() is valid
 * only as long as the JobLedger is.
 */
#include "ledgers/JobLedger.h"

#include "common/session/Session.h"
#include "ledgers/AccLedgerParts.h"

namespace kevra::ledgers {

namespace {
const QString kSigned = QStringLiteral("#,##0.00;(#,##0.00)");
// The amount columns hold a total of 15 integer digits in the totals' bold type, and end a
// little inside the grey boxes so no bracket sits on a border; the description gives way.
constexpr int kWidth = 14380, kAmountWidth = 2080, kResultLeft = kWidth - 60 - kAmountWidth,
              kCreditLeft = kResultLeft - kAmountWidth, kDebitLeft = kCreditLeft - kAmountWidth,
              kDescWidth = kDebitLeft - 40 - 5472;
} // namespace

JobLedger::JobLedger(Session &session, JobLedgerInput input) : m_report(QStringLiteral("Job Ledger"))
{
    // define() must come first, because Initialize() looks up by name the controls it creates.
    define();
    Initialize(session, std::move(input));
}

// The columns are computed from the right edge: the result starts at 14380 - 60 - 2080 = 12240,
// credit at 10160 and debit at 8080. The description takes what is left, 8080 - 40 - 5472 = 2568,
// so widening the amounts narrows it. The heads, detail fields and totals share these positions
// and stay aligned.
void JobLedger::define()
{
    report::Report &r = m_report;
    r.reportHeader.name = QStringLiteral("Section4");
    r.pageHeader.name = QStringLiteral("Section2");
    r.detail.name = QStringLiteral("Section1");
    r.pageFooter.name = QStringLiteral("Section3");
    r.reportFooter.name = QStringLiteral("Section5");

    r.reportHeader.height = 870;
    r.reportHeader.companyName(0, 0, kWidth, 420).size(14.25).bold();
    r.reportHeader.label("LedgerAcc", 0, 432, kWidth, 285).size(12).bold().italic().grows();

    report::Section &ph = r.pageHeader;
    ph.height = 390;
    ph.box("Shape3", 0, 0, kWidth, 285).filled(kLedgerLightGrey);
    ph.label("Label7", 0, 0, 1005, 285, QStringLiteral("Date")).center().bold();
    ph.label("Label1", 1008, 0, 1005, 285, QStringLiteral("Tran. No.")).center().bold().italic();
    ph.label("Label4", 2016, 0, 1155, 285, QStringLiteral("Acc Code")).center().bold().italic();
    ph.label("Label3", 3168, 0, 2160, 285, QStringLiteral("Account Name")).bold().italic();
    ph.label("Label2", 5472, 0, kDescWidth, 285, QStringLiteral("Description")).bold().italic();
    ph.label("Lbl1", kDebitLeft, 0, kAmountWidth, 285, QStringLiteral("Debit")).right().bold().italic();
    ph.label("Lbl2", kCreditLeft, 0, kAmountWidth, 285, QStringLiteral("Credit")).right().bold().italic();
    ph.label("Lbl3", kResultLeft, 0, kAmountWidth, 285, QStringLiteral("Profit / (Loss)")).right().bold().italic();

    report::Section &d = r.detail;
    d.height = 240;
    d.field("Text7", "trandate", 0, 0, 1005, 240).size(8.25).center().format(QStringLiteral("dd-MM-yy"));
    d.field("Text8", "TranRefShort", 1008, 0, 1008, 240).size(8.25).center().grows();
    d.field("Text6", "AccCode", 2016, 0, 1155, 240).size(8.25).center().grows();
    // The name wraps within its head's width, clear of the description beside it.
    d.field("Text2", "AccName", 3168, 0, 2160, 240).size(8.25).grows();
    d.field("Text1", "desc", 5472, 0, kDescWidth, 240).size(8.25).grows();
    d.field("Text3", "debit", kDebitLeft, 0, kAmountWidth, 240).size(8.25).right().money().format(kSigned);
    d.field("Text5", "credit", kCreditLeft, 0, kAmountWidth, 240).size(8.25).right().money().format(kSigned);
    // The balance is a running figure carried by the rows, so the footer has no sum for it: adding
    // the running values up would mean nothing.
    d.field("Text4", "balance", kResultLeft, 0, kAmountWidth, 240).size(8.25).right().total().format(kSigned);

    r.pageFooter.height = 390;
    AddLedgerFooter(r.pageFooter, {QStringLiteral("Line1"), QStringLiteral("Label6"), QStringLiteral("Label5"), kWidth,
                                   5472, kWidth - 3885, true});

    report::Section &foot = r.reportFooter;
    foot.height = 435;
    foot.box("Shape2", 0, 144, kWidth, 285).filled(kLedgerLightGrey);
    // The caption is placed back from the debit column: 8080 - 150 - 1290 = 6640, which leaves a
    // gap of 150 before the debit total. Its text is set in Initialize().
    foot.label("TtlLbl", kDebitLeft - 150 - 1290, 144, 1290, 285).right().bold().italic();
    foot.sum("Function1", "debit", kDebitLeft, 144, kAmountWidth, 285).right().bold().total().format(kSigned);
    foot.sum("Function2", "credit", kCreditLeft, 144, kAmountWidth, 285).right().bold().total().format(kSigned);
    // The screen's result as it shows it: ungrouped, a loss in brackets.
    foot.label("Total1", kResultLeft, 144, kAmountWidth, 285).right().bold().total().format(QStringLiteral("0.00;(0.00)"));
}

// Control names here must match those given in define(), such as LedgerAcc, TtlLbl and Total1.
void JobLedger::Initialize(Session &session, JobLedgerInput input)
{
    report::Report &r = m_report;
    r.control(QStringLiteral("CoName")).text = session.BizName;
    r.control(QStringLiteral("LedgerAcc")).text = QStringLiteral("Job Ledger -- ") + input.job;
    r.control(QStringLiteral("TtlLbl")).text = QStringLiteral("Totals  ") + session.CurrencySymbol;
    SetLedgerPage(r, 1440, 1000, 300, 300, true);
    // The report gets a clone of the rows, not the recordset handed in with the input.
    r.setData(report::ReportData(input.rows.clone()));
    r.control(QStringLiteral("Total1")).text = input.balance;
}

} // namespace kevra::ledgers
