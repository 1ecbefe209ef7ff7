/*
 * Describes the five columns of the opening-balance grid in display order. Positions in the
 * returned list matter, because the two amount columns refer to each other by index.
 */
#include "years/OpeningGridColumns.h"

namespace kevra::years {

QList<ui::LineColumn> OpeningBalanceColumns()
{
    ui::LineColumn code = ui::LineColumn::accountCode(1950);
    code.caption = QStringLiteral("       Account Code");
    ui::LineColumn name = ui::LineColumn::accountName(7005);
    ui::LineColumn desc = ui::LineColumn::description(1515);
    ui::LineColumn debit = ui::LineColumn::amount(QString(18, QLatin1Char(' ')) + QStringLiteral("Debit"),
                                                  QStringLiteral("Debit"), 2205);
    ui::LineColumn credit = ui::LineColumn::amount(QString(18, QLatin1Char(' ')) + QStringLiteral("Credit"),
                                                   QStringLiteral("Credit"), 2205);
    // An emptied amount leaves the line without that side; one side per line.
    debit.emptyClears = credit.emptyClears = true;
    // Counting from 0, debit is column 3 and credit column 4, so each names the other. Adding or
    // moving a column before them means changing both numbers.
    debit.otherSide = 4;
    credit.otherSide = 3;
    return {code, name, desc, debit, credit};
}

} // namespace kevra::years
