/*
 * Lays out and previews a one-page style sheet for a single job. The constructor first builds the
 * sections with their named controls, then looks some of those controls up by name to fill in the
 * session's texts, and last hands the job's row to the report, which feeds the column-bound
 * fields. Positions and sizes are in twips, and tops count from the start of their section.
 */
#include "accounts/JobCardRpt.h"

#include "accounts/JobRules.h"
#include "common/report/Preview.h"
#include "common/session/Session.h"

namespace kevra::accounts {

namespace {

constexpr int kWidth = 9780; // the printable width of an A4 page, twips
// The height of one line of text: 285 twips are 14.25 points, at 20 twips to the point.
constexpr int kLine = 285;

// A caption and its value, side by side; the left pair of a row or the right one.
struct Pair {
    const char *captionName;
    const char *caption;
    const char *valueName;
    // Otherwise a column of the row that jobCardRow returns, computed ones such as StatusText
    // included.
    const char *column; // empty: a label filled at Initialize
    const char *format;
    int top;
    bool right;
};

// Two entries with the same top form one printed row. The jump from 1090 to 4900 leaves room for
// the description and customer boxes, which are placed separately.
const Pair kPairs[] = {
    {"JobNoLbl", "Job No.", "JobNo", "JobNo", "", 100, false},
    {"DateLbl", "Date", "JobDate", "JobDate", "dd/MM/yyyy", 100, true},
    {"OrderLbl", "Order No & Date", "OrderRefDate", "OrderRefDate", "", 430, false},
    {"ExpDelLbl", "Exp. Delivery Date", "ExpDeliveryDate", "ExpDeliveryDate", "", 430, true},
    {"InchCapLbl", "Job Incharge", "InchLbl", "", "", 760, false},
    {"StatusLbl", "Job Status", "Status", "StatusText", "", 760, true},
    {"EstCostLbl", "Estimated Cost", "EstimatedCost", "EstimatedCost", "", 1090, false},
    {"ValueLbl", "Value of Job", "ValueofWork", "ValueofWork", "", 1090, true},
    {"CompDateLbl", "Completion Date", "CompletionDate", "CompletionDate", "", 4900, false},
    {"DelRefLbl", "Delivery Ref. No. & Date", "DeliveryRefDate", "DeliveryRefDate", "", 4900, true},
};

// The customer's box: caption, value, its height.
struct CustomerLine {
    const char *captionName;
    const char *caption;
    const char *column;
    int top;
    int height;
};

// The address gets two lines: from 3570 it ends at 4140, just above the telephone at 4170. The
// last line ends at 4455, inside the customer's box, which ends at 4500.
const CustomerLine kCustomer[] = {
    {"PartyLbl", "Party Name", "CustomerName", 2950, kLine},
    {"ContactLbl", "Contact Person", "Contact", 3260, kLine},
    {"AddressLbl", "Address", "Address", 3570, 2 * kLine},
    {"TelLbl", "Telephone", "Telephone", 4170, kLine},
};

} // namespace

JobCardRpt::JobCardRpt(Session &session, db::Recordset jobCardRst)
    : m_report(QStringLiteral("Job Card"))
{
    // The order matters: Initialize finds controls by name, so they must exist by then.
    define();
    Initialize(session, std::move(jobCardRst));
}

void JobCardRpt::define()
{
    report::Report &r = m_report;
    r.reportHeader.name = QStringLiteral("Section4");
    r.detail.name = QStringLiteral("Section1");
    r.reportFooter.name = QStringLiteral("Section5");

    report::Section &head = r.reportHeader;
    head.height = 1900;
    head.companyName(0, 0, kWidth, 450).size(15.75).bold().center();
    head.companyLine("CoAdd", 0, 450, kWidth, kLine).center();
    head.companyLine("CoTel", 0, 735, kWidth, kLine).center();
    head.label("CoEMail", 0, 1020, kWidth, kLine).center();
    head.label("TitleLbl", 0, 1380, kWidth, 400, QStringLiteral("JOB CARD")).size(14).bold().center();
    head.line("HeadLine", 0, 1840, kWidth);

    report::Section &d = r.detail;
    d.height = 6500;
    for (const Pair &p : kPairs) {
        // The right-hand captions are longer ("Delivery Ref. No. & Date").
        const int left = p.right ? 4980 : 0;
        const int captionWidth = p.right ? 2400 : 1900;
        // On the left the value starts at 0 + 1900 + 100 = 2000 and is 2800 wide, ending at 4800,
        // 180 short of the right half. On the right it starts at 4980 + 2400 + 100 = 7480 and is
        // 2300 wide, ending at the page width of 9780.
        const int valueLeft = left + captionWidth + 100;
        const int valueWidth = p.right ? kWidth - valueLeft : 4800 - valueLeft;
        d.label(QString::fromLatin1(p.captionName), left, p.top, captionWidth, kLine, QString::fromLatin1(p.caption))
            .bold();
        // Values are texts as typed (costs too): a long one grows and pushes the rows below.
        const QString valueName = QString::fromLatin1(p.valueName);
        // Tests for an empty string, not a null pointer, so the table must give "" for a value
        // without a column. Such a value becomes a plain label under valueName, the name
        // Initialize uses to fill it.
        if (*p.column)
            d.field(valueName, QString::fromLatin1(p.column), valueLeft, p.top, valueWidth, kLine)
                .format(QString::fromLatin1(p.format))
                .grows();
        else
            d.label(valueName, valueLeft, p.top, valueWidth, kLine).grows();
    }
    d.label("DescLbl", 0, 1450, 3000, kLine, QStringLiteral("Job Description")).bold();
    d.box("DescBox", 0, 1750, kWidth, 1050);
    // Inset by 80 on both sides, and ending at 2750, so the text stays clear of the frame that
    // ends at 2800.
    d.field("JobDesc", "JobDesc", 80, 1800, kWidth - 160, 950).grows();
    d.box("PartyBox", 0, 2900, kWidth, 1600);
    for (const CustomerLine &c : kCustomer) {
        d.label(QString::fromLatin1(c.captionName), 80, c.top, 1900, kLine, QString::fromLatin1(c.caption)).bold();
        // The column's name doubles as the control's name. The value runs from 2080 to 9700, which
        // keeps the same 80 inset from the box's right edge.
        d.field(QString::fromLatin1(c.column), QString::fromLatin1(c.column), 2080, c.top, kWidth - 2160, c.height)
            .grows();
    }
    d.label("RemarksLbl", 0, 5300, 3000, kLine, QStringLiteral("Remarks")).bold();
    d.field("Remarks", "Remarks", 0, 5600, kWidth, 3 * kLine).grows();

    report::Section &foot = r.reportFooter;
    foot.height = 700;
    foot.line("FootLine", 0, 100, kWidth);
    foot.label("DateLbl2", 0, 250, 3000, kLine, QStringLiteral("Date %d"));
    foot.label("PrintByLbl", 5000, 250, kWidth - 5000, kLine).right();
}

void JobCardRpt::Initialize(Session &session, db::Recordset jobCardRst)
{
    m_report.control(QStringLiteral("CoName")).text = session.BizName;
    m_report.control(QStringLiteral("CoAdd")).text = session.BizAdd;
    m_report.control(QStringLiteral("CoTel")).text = session.BizTel;
    m_report.control(QStringLiteral("CoEMail")).text = session.BizEMail;
    // The row must be current before its text is read, and InchargeName must be read before the
    // recordset is moved into the report below.
    jobCardRst.moveFirst();
    m_report.control(QStringLiteral("InchLbl")).text = jobCardRst.text(QStringLiteral("InchargeName"));
    m_report.control(QStringLiteral("PrintByLbl")).text = QStringLiteral("Prepared By: ") + session.UName;
    m_report.setData(report::ReportData(std::move(jobCardRst)));
}

void PrintJobCard(Session &session, qint64 jobId, QWidget *parent)
{
    db::Recordset jobCardRst = jobCardRow(session.Kevraconn, jobId);
    // Stops here for an unknown key, because the constructor reads from the first row without
    // checking that there is one.
    if (jobCardRst.recordCount() == 0)
        return;
    // The recordset is handed over for good and must not be used here afterwards. The card is a
    // local object, so it lives until the modal preview returns.
    JobCardRpt card(session, std::move(jobCardRst));
    report::ShowReport(card.report(), parent);
}

} // namespace kevra::accounts
