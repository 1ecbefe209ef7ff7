/*
 * Holds the parts shared by the search lists of sale documents and the sale invoice list built
 * from them. Two builders wrap a document's own reference columns and criteria in the common ones,
 * and a third function turns a screen into the target of the search. The dialog's constructor
 * passes all three results to its base class and adds no behaviour of its own.
 */
#include "sales/FindSalesSimple.h"

#include "sales/SaleDocumentFrame.h"

namespace kevra::sales {

namespace {
using F = payments::FoundColumn::Format;
using C = payments::SearchCriterion;
using M = payments::ColumnCriterion::Match;
} // namespace

// The order of the vector is built front to back: two leading columns, the caller's references,
// then four closing ones. The four references of the sale invoice list thus give ten columns.
std::vector<payments::FoundColumn> saleFoundColumns(std::vector<payments::FoundColumn> references)
{
    std::vector<payments::FoundColumn> columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), 885, Qt::AlignHCenter, F::Text},
        {QStringLiteral("      Date"), QStringLiteral("TranDate"), 1095, Qt::AlignHCenter, F::Date},
    };
    // This has to come before the push_backs below, or the references would land after the status
    // column.
    columns.insert(columns.end(), references.begin(), references.end());
    columns.push_back({QStringLiteral("Customer"), QStringLiteral("Text1"), 3000, Qt::AlignLeft, F::Text});
    columns.push_back({QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), 1800, Qt::AlignLeft, F::Text});
    columns.push_back({QStringLiteral("         Amount"), QStringLiteral("TrAmount"), 1500, Qt::AlignRight, F::Amount});
    columns.push_back({QStringLiteral("   Status"), QStringLiteral("Cancel"), 900, Qt::AlignHCenter, F::Cancelled});
    return columns;
}

// Works as saleFoundColumns does, but the terms criterion stands ahead of the references, not
// after them. Four references give nine criteria.
std::vector<payments::FindCriterion> saleFindCriteria(std::vector<payments::FindCriterion> references)
{
    std::vector<payments::FindCriterion> criteria = {
        {QStringLiteral("Serial No."), C::SerialNo},
        {QStringLiteral("Date"), C::Date},
        findOnColumn("Terms of Payment", M::Like, "Nature", "Give terms of payment to find."),
    };
    criteria.insert(criteria.end(), references.begin(), references.end());
    criteria.push_back(findOnColumn("Customer Name", M::Contains, "Text1", "Give customer name to find."));
    criteria.push_back(findOnColumn("Amount", M::Amount, "TrAmount", "Give amount to find."));
    return criteria;
}

// Reads the screen's kind at once, so the pointer must be valid here.
payments::FindTarget saleFindTarget(SaleDocumentFrame *screen)
{
    // The callback holds a QPointer, which turns null when the screen is destroyed, so a late call
    // does nothing instead of reaching a dead screen.
    return {screen, screen->kind().tranType, screen->kind().browseRight, [s = QPointer<SaleDocumentFrame>(screen)] {
                if (s)
                    s->EditingRecord();
            }};
}

// Both reference dates are shown as typed dates and searched with Like, so they are handled as
// text, unlike the document's own date.
FindSalesSimple::FindSalesSimple(Session &session, SaleDocumentFrame *screen)
    : FindVoucherDialog(
          session, saleFindTarget(screen), QStringLiteral("Find Sales"), QStringLiteral("Sale Invoices"),
          saleFoundColumns({
              {QStringLiteral("P. O. No."), QStringLiteral("D1"), 1200, Qt::AlignLeft, F::Text},
              {QStringLiteral("P. O. Date"), QStringLiteral("D1Date"), 1095, Qt::AlignLeft, F::TypedDate},
              {QStringLiteral("D. C. No."), QStringLiteral("D2"), 1200, Qt::AlignLeft, F::Text},
              {QStringLiteral("D. C. Date"), QStringLiteral("D2Date"), 1095, Qt::AlignLeft, F::TypedDate},
          }),
          saleFindCriteria({
              findOnColumn("Purchase Order No.", M::Like, "D1", "Give purchase order no. to find."),
              findOnColumn("Purchase Order Date", M::Like, "D1Date", "Give purchase order date to find."),
              findOnColumn("Delivery Challan No.", M::Like, "D2", "Give delivery challan no. to find."),
              findOnColumn("Delivery Challan Date", M::Like, "D2Date", "Give delivery challan date to find."),
          }),
          screen)
{
}

} // namespace kevra::sales
