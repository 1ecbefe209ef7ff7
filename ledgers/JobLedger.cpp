#include "ledgers/JobLedger.h"

#include "common/session/Session.h"
#include "ledgers/AccLedgerParts.h"

namespace kevra::ledgers {

namespace {
const QString kSigned = QStringLiteral("#,##0.00;(#,##0.00)");
} // namespace

JobLedger::JobLedger(Session &session, JobLedgerInput input) : m_report(QStringLiteral("Job Ledger"))
{
    define();
    Initialize(session, std::move(input));
}

void JobLedger::define()
{
    report::Report &r = m_report;
    r.reportHeader.name = QStringLiteral("Section4");
    r.pageHeader.name = QStringLiteral("Section2");
    r.detail.name = QStringLiteral("Section1");
    r.pageFooter.name = QStringLiteral("Section3");
    r.reportFooter.name = QStringLiteral("Section5");

    r.reportHeader.height = 870;
    r.reportHeader.label("CoName", 0, 0, 12960, 420).size(14.25).bold();
    r.reportHeader.label("LedgerAcc", 0, 432, 12960, 285).size(12).bold().italic();

    report::Section &ph = r.pageHeader;
    ph.height = 390;
    ph.box("Shape3", 0, 0, 12960, 285).filled(kLedgerLightGrey);
    ph.label("Label7", 0, 0, 1005, 285, QStringLiteral("Date")).center().bold();
    ph.label("Label1", 1008, 0, 1005, 285, QStringLiteral("Tran. No.")).center().bold().italic();
    ph.label("Label4", 2016, 0, 1155, 285, QStringLiteral("Acc Code")).center().bold().italic();
    ph.label("Label3", 3168, 0, 2160, 285, QStringLiteral("Account Name")).bold().italic();
    ph.label("Label2", 5472, 0, 3171, 285, QStringLiteral("Description")).bold().italic();
    ph.label("Lbl1", 8640, 0, 1440, 285, QStringLiteral("Debit")).right().bold().italic();
    ph.label("Lbl2", 10080, 0, 1440, 285, QStringLiteral("Credit")).right().bold().italic();
    ph.label("Lbl3", 11520, 0, 1443, 285, QStringLiteral("Profit / (Loss)")).right().bold().italic();

    report::Section &d = r.detail;
    d.height = 240;
    d.field("Text7", "trandate", 0, 0, 1005, 240).size(8.25).center().format(QStringLiteral("dd-MM-yy"));
    d.field("Text8", "TranRefShort", 1008, 0, 1008, 240).size(8.25).center().wrapped();
    d.field("Text6", "AccCode", 2016, 0, 1155, 240).size(8.25).center().wrapped();
    d.field("Text2", "AccName", 3168, 0, 2295, 240).size(8.25).wrapped();
    d.field("Text1", "desc", 5472, 0, 3135, 240).size(8.25).wrapped();
    d.field("Text3", "debit", 8640, 0, 1440, 240).size(8.25).right().money().format(kSigned);
    d.field("Text5", "credit", 10080, 0, 1419, 240).size(8.25).right().money().format(kSigned);
    d.field("Text4", "balance", 11520, 0, 1440, 240).size(8.25).right().money().format(kSigned);

    r.pageFooter.height = 390;
    AddLedgerFooter(r.pageFooter, {QStringLiteral("Line1"), QStringLiteral("Label6"), QStringLiteral("Label5"), 12960,
                                   5472, 9072, true});

    report::Section &foot = r.reportFooter;
    foot.height = 435;
    foot.box("Shape2", 0, 144, 12960, 285).filled(kLedgerLightGrey);
    foot.label("TtlLbl", 7200, 144, 1290, 285).right().bold().italic();
    foot.sum("Function1", "debit", 8640, 144, 1440, 285).right().bold().money().format(kSigned);
    foot.sum("Function2", "credit", 10080, 144, 1440, 285).right().bold().money().format(kSigned);
    foot.label("Total1", 11520, 144, 1440, 285).right().bold();
}

void JobLedger::Initialize(Session &session, JobLedgerInput input)
{
    report::Report &r = m_report;
    r.control(QStringLiteral("CoName")).text = session.BizName;
    r.control(QStringLiteral("LedgerAcc")).text = QStringLiteral("Job Ledger -- ") + input.job;
    r.control(QStringLiteral("TtlLbl")).text = QStringLiteral("Totals  ") + session.CurrencySymbol;
    SetLedgerPage(r, 1440, 1000, 300, 300, true);
    r.setData(report::ReportData(input.rows.clone()));
    r.control(QStringLiteral("Total1")).text = input.balance;
}

} // namespace kevra::ledgers
