/*
 * Lays out the balance sheet as nested bands over rows already arranged by statement, nature and
 * type, and hands those rows to the report. Group 0 is the statement, group 1 the nature inside
 * it, and the detail band prints one type. The footers sum the same Balance column at their own
 * level, so its signs must be settled in the rows beforehand.
 */
#include "ledgers/BalSheet.h"

#include "common/report/Report.h"
#include "ledgers/AccBalParts.h"
#include "common/session/Session.h"

namespace kevra::ledgers {

void defineBalSheet(report::Report &r, const Session &session, const QString &balOnDate, report::ReportData rows)
{
    constexpr int width = 8640;
    const QColor grey(128, 128, 128);
    // No decimals; a negative amount goes in brackets without a minus sign, so -1234567 prints as
    // (1,234,567).
    const QString amount = QStringLiteral("#,##0;(#,##0)");
    // Amounts take the statement's last 2740 twips, room for a total of 15 integer digits,
    // "(999,999,999,999,999)", in the totals' 12 pt bold; names end before them and grow.
    constexpr int amountLeft = 5900, amountWidth = width - amountLeft;
    StatementPage(r, QStringLiteral("Balance Sheet"));

    report::Section &head = r.pageHeader;
    head.name = QStringLiteral("Section2");
    StatementHeading(head, session, QStringLiteral("Balance Sheet"), 285, QStringLiteral("BSDate"), balOnDate, 2295);

    report::Section &statement = r.group(0).header;
    statement.name = QStringLiteral("Section6");
    statement.height = 700;
    statement.field("Text1", "FSType", 0, 144, amountLeft - 100, 432).size(14.25).bold().italic().grows();
    report::Section &nature = r.group(1).header;
    nature.name = QStringLiteral("Section8");
    nature.height = 550;
    // The indent is taken off the width again: 288 + 5512 ends at 5800, the same 100 twips short
    // of the amounts as the statement's name.
    nature.field("Text2", "AccNatureTop", 288, 144, amountLeft - 288 - 100, 300).size(12).bold().italic().grows();

    r.detail.name = QStringLiteral("Section1");
    r.detail.height = 330;
    r.detail.field("Text3", "Type", 432, 0, amountLeft - 432 - 100, 285).size(9.75).italic().grows();
    r.detail.field("Text4", "Balance", amountLeft, 0, amountWidth, 285).total().format(amount).size(9.75).right();

    report::Section &natureEnd = r.group(1).footer;
    natureEnd.name = QStringLiteral("Section9");
    natureEnd.height = 590;
    natureEnd.line("Line1", 6768, 144, 1875);
    natureEnd.sum("Function1", "Balance", amountLeft, 144, amountWidth, 285).total().format(amount).size(11.25).bold().right();

    report::Section &statementEnd = r.group(0).footer;
    statementEnd.name = QStringLiteral("Section7");
    statementEnd.height = 765;
    // Set on the statement's footer, so the page changes only after its total is printed.
    statementEnd.pageBreakAfter = true;
    statementEnd.line("Line2", 0, 288, width);
    // "Total" ends well short of the statement's name after it: two blanks of its type at least.
    statementEnd.label("Label2", 1196, 288, 735, 288, "Total").size(12).bold().italic().right();
    // Runs from 2160 to 5756, between the label's end at 1931 and the amounts at 5900.
    statementEnd.field("Text5", "FSType", 2160, 288, amountLeft - 2160 - 144, 288).size(12).bold().italic().grows();
    statementEnd.sum("Function2", "Balance", amountLeft, 288, amountWidth, 288).total().format(amount).size(12).bold().right();
    statementEnd.box("Shape1", 0, 576, width, 45).filled(grey, false);

    StatementPageFooter(r.pageFooter, session, 384);
    r.setData(std::move(rows));
}

} // namespace kevra::ledgers
