/*
 * Lays out the printed income statement on three nested levels: a head is group 0, a nature is
 * group 1 and a main type is the detail line. Only layout and data binding happen here: the sums
 * are controls over the Diff field, so no total has to be passed in. The data must therefore carry
 * Diff as credits minus debits at the type level.
 */
#include "ledgers/IncStatement.h"

#include "common/report/Report.h"
#include "ledgers/AccBalParts.h"
#include "common/session/Session.h"

namespace kevra::ledgers {

void defineIncStatement(report::Report &r, const Session &session, const QString &plsPeriod, report::ReportData rows)
{
    constexpr int width = 8640;
    // Amounts take the statement's last 2740 twips, room for a total of 15 integer digits in
    // the net result's 12 pt bold; names end before them and grow.
    constexpr int amountLeft = 5900, amountWidth = width - amountLeft;
    const QColor grey(128, 128, 128);
    // The part after the semicolon formats negatives, so an expense of -1500 prints as (1,500).
    const QString amount = QStringLiteral("#,##0;(#,##0)");
    StatementPage(r, QStringLiteral("Income Statement"));

    report::Section &head = r.reportHeader;
    head.name = QStringLiteral("Section4");
    StatementHeading(head, session, QStringLiteral("Income Statement"), 288, QStringLiteral("PLSDate"), plsPeriod, 2310);
    r.pageHeader.name = QStringLiteral("Section2");
    r.pageHeader.visible = false;

    // The head has no visible heading, because its name prints beside its total in the group 0
    // footer below.
    r.group(0).header.name = QStringLiteral("Section8");
    r.group(0).header.visible = false;
    report::Section &nature = r.group(1).header;
    nature.name = QStringLiteral("Section6");
    nature.height = 495;
    nature.field("Text1", "AccNatureTop", 0, 144, amountLeft - 100, 350).size(11.25).bold().italic().grows();
    r.group(1).footer.name = QStringLiteral("Section7");
    r.group(1).footer.visible = false;

    r.detail.name = QStringLiteral("Section1");
    r.detail.height = 330;
    // Indented by 288 and 5512 wide, the name ends at 5800, leaving a gap of 100 before the
    // amounts.
    r.detail.field("Text3", "Type", 288, 0, amountLeft - 288 - 100, 285).size(9.75).italic().grows();
    r.detail.field("Text4", "Diff", amountLeft, 0, amountWidth, 285).total().format(amount).size(9.75).right();

    report::Section &headEnd = r.group(0).footer;
    headEnd.name = QStringLiteral("Section9");
    headEnd.height = 600;
    headEnd.field("Text2", "FSType", 144, 144, amountLeft - 144 - 100, 345).size(12).bold().italic().right().grows();
    headEnd.sum("Function1", "Diff", amountLeft, 144, amountWidth, 285).total().format(amount).size(9.75).bold().right();
    headEnd.line("Line1", 6768, 144, 1875);

    StatementPageFooter(r.pageFooter, session, 390);

    report::Section &end = r.reportFooter;
    end.name = QStringLiteral("Section5");
    end.height = 621;
    end.line("Line2", 0, 288, width);
    end.label("Label4", 144, 288, amountLeft - 144 - 100, 300, "Net Profit / (Loss) for the Period").size(12).bold().italic().right();
    // Expenses are already negative, so a plain sum gives the net result: income of 1,000 and
    // expenses of -700 print as 300.
    end.sum("Function2", "Diff", amountLeft, 288, amountWidth, 300).total().format(amount).size(12).bold().right();
    end.box("Shape1", 0, 576, width, 45).filled(grey, false);
    r.setData(std::move(rows));
}

} // namespace kevra::ledgers
