/*
 * Sets up the shared search dialog for credit notes by handing it a column table and a criterion
 * table. The constructor builds both and passes them to the base class with the target that
 * saleFindTarget makes from the screen, so the document type and browse right come from that
 * screen's kind. The searching itself is left to FindVoucherDialog.
 */
#include "sales/FindSReturns.h"

#include "sales/FindSalesSimple.h"
#include "sales/SaleDocumentFrame.h"

namespace kevra::sales {

namespace {
using F = payments::FoundColumn::Format;
using C = payments::SearchCriterion;
using M = payments::ColumnCriterion::Match;

// Written out in full, in the same order saleFoundColumns gives with two reference columns, so a
// change to the shared columns there has to be repeated here.
std::vector<payments::FoundColumn> creditNoteColumns()
{
    return {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), 885, Qt::AlignHCenter, F::Text},
        {QStringLiteral("      Date"), QStringLiteral("TranDate"), 1095, Qt::AlignHCenter, F::Date},
        {QStringLiteral("Invoice No."), QStringLiteral("D1"), 1200, Qt::AlignLeft, F::Text},
        // The credited invoice's date is picked in a date box: shown as every date is.
        {QStringLiteral("Invoice Date"), QStringLiteral("D1Date"), 1095, Qt::AlignLeft, F::Date},
        {QStringLiteral("Customer"), QStringLiteral("Text1"), 3000, Qt::AlignLeft, F::Text},
        {QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), 1800, Qt::AlignLeft, F::Text},
        {QStringLiteral("         Amount"), QStringLiteral("TrAmount"), 1500, Qt::AlignRight, F::Amount},
        {QStringLiteral("   Status"), QStringLiteral("Cancel"), 900, Qt::AlignHCenter, F::Cancelled},
    };
}

// The invoice date is matched as a picked date, not with Like as the sale invoice list matches its
// typed reference dates.
std::vector<payments::FindCriterion> creditNoteCriteria()
{
    return {
        {QStringLiteral("Serial No."), C::SerialNo},
        {QStringLiteral("Date"), C::Date},
        payments::findOnColumn("Terms of Payment", M::Like, "Nature", "Give terms of payment to find."),
        payments::findOnColumn("Invoice No.", M::Like, "D1", "Give invoice no. to find."),
        payments::findOnColumn("Invoice Date", M::PickedDate, "D1Date", "Give invoice date to find."),
        payments::findOnColumn("Customer Name", M::Contains, "Text1", "Give customer name to find."),
        payments::findOnColumn("Amount", M::Amount, "TrAmount", "Give amount to find."),
    };
}
} // namespace

// The screen must not be null, since saleFindTarget reads its kind while the base class is being
// built.
FindSReturns::FindSReturns(Session &session, SaleDocumentFrame *screen)
    : FindVoucherDialog(session, saleFindTarget(screen), QStringLiteral("Find Sale Returns"),
                        QStringLiteral("Sale Returns"), creditNoteColumns(), creditNoteCriteria(), screen)
{
}

} // namespace kevra::sales
