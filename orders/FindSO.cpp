/*
 * Sets up the shared voucher search dialog for sale orders by handing the base class its captions,
 * result columns and search criteria, and adds no behaviour of its own.
 */
#include "orders/FindSO.h"

#include "sales/FindSalesSimple.h"
#include "sales/SaleDocumentFrame.h"

namespace kevra::orders {

namespace {
using F = payments::FoundColumn::Format;
using C = payments::SearchCriterion;
using M = payments::ColumnCriterion::Match;
} // namespace

// `screen` serves twice: it is the target the chosen order opens on and the dialog's parent.
// Columns and criteria name stored fields, so both must follow a renamed field: Text1 is the
// customer name and Nature the terms, as storedOrder reads them. Serial and date are built-in
// criteria and name no field, while the findOnColumn ones do.
FindSO::FindSO(Session &session, sales::SaleDocumentFrame *screen)
    : FindVoucherDialog(
          session, sales::saleFindTarget(screen), QStringLiteral("Find Sale Orders"), QStringLiteral("Sale Orders"),
          {
              {QStringLiteral("Serial No."), QStringLiteral("DocNo"), 885, Qt::AlignHCenter, F::Text},
              {QStringLiteral("        Date"), QStringLiteral("TranDate"), 1095, Qt::AlignHCenter, F::Date},
              {QStringLiteral("Customer Order Ref. No."), QStringLiteral("D1"), 1800, Qt::AlignLeft, F::Text},
              {QStringLiteral("Date To Be Delivered"), QStringLiteral("D1Date"), 1500, Qt::AlignLeft, F::TypedDate},
              {QStringLiteral("Customer"), QStringLiteral("Text1"), 3000, Qt::AlignLeft, F::Text},
              {QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), 1800, Qt::AlignLeft, F::Text},
              {QStringLiteral("        Amount"), QStringLiteral("TrAmount"), 1500, Qt::AlignRight, F::Amount},
              {QStringLiteral("    Status"), QStringLiteral("Cancel"), 900, Qt::AlignHCenter, F::Cancelled},
          },
          {
              {QStringLiteral("Serial No."), C::SerialNo},
              {QStringLiteral("Date"), C::Date},
              sales::findOnColumn("Customer Order Ref. No.", M::Contains, "D1", "Give customer order ref. no. name to find."),
              sales::findOnColumn("Customer Name", M::Contains, "Text1", "Give customer name to find."),
              sales::findOnColumn("Amount", M::Amount, "TrAmount", "Give amount to find."),
          },
          screen)
{
}

} // namespace kevra::orders
